#include "ui/search/TFindForm.h"

namespace ormenta {

TFindForm::TFindForm(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("FindForm"));
  setWindowTitle(QStringLiteral("Поиск"));
  resize(338, 83);
  move(252, 363);
}

}  // namespace ormenta
