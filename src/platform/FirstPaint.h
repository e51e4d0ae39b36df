#pragma once
#include <QObject>
#include <functional>

class QWidget;

namespace ormenta {

// Runs work once the widget has been painted for the first time and its
// picture is on the screen: for what start-up need not wait for.
void AfterFirstPaint(QWidget& widget, std::function<void()> work);

}  // namespace ormenta
