#pragma once

class QWidget;

namespace ormenta {

// The help document "Ormenta.hlp" of the current directory in the help
// window, shown without taking the focus from the reader; the message
// "Не удается обнаружить файл помощи Ormenta.hlp" when there is none.
void ShowHelp(QWidget* mainForm);

}  // namespace ormenta
