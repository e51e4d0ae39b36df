#include "ui/search/TListForm.h"

namespace ormenta {

TListForm::TListForm(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("ListForm"));
  setWindowTitle(QStringLiteral("Список найденных слов"));
  resize(154, 348);
  move(192, 107);
}

}  // namespace ormenta
