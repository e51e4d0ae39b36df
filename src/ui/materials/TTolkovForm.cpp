#include "ui/materials/TTolkovForm.h"

namespace ormenta {

TTolkovForm::TTolkovForm(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TolkovForm"));
  resize(664, 415);
  move(117, 111);
}

}  // namespace ormenta
