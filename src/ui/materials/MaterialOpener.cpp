/*
 * Opens one row of the material table through the library and routes the outcome. Text goes to the
 * commentary window with the row's caption and background. A load failure or a shown map is passed
 * on by signal for the caller to act on.
 */
#include "ui/materials/MaterialOpener.h"

#include <QWidget>
#include <cstdint>
#include <string>

#include "core/materials/MaterialCatalogue.h"
#include "core/materials/MaterialLibrary.h"
#include "ui/materials/TTolkovForm.h"

namespace ormenta {

MaterialOpener::MaterialOpener(MaterialLibrary& library, TTolkovForm& tolkovForm, QObject* parent)
    : QObject(parent), library_(library), tolkovForm_(tolkovForm) {}

void MaterialOpener::Open(int row, const QString& caption, const QColor& background, QWidget* owner) {
  // Rows outside 0..kMaterialCount-1 are ignored, so Materials is never indexed past its end.
  if (row < 0 || row >= kMaterialCount) return;
  const MaterialOpening opening = library_.Open(Materials[row], reinterpret_cast<uintptr_t>(owner));
  switch (opening.status) {
    case MaterialOpening::Status::Text:
      tolkovForm_.ReadTolk(caption, opening.bytes, background);
      break;
    case MaterialOpening::Status::CannotLoad:
      emit cannotLoad(QString::fromStdString(opening.message));
      break;
    case MaterialOpening::Status::MapShown:
      emit mapShown(QString::fromStdString(std::string(Materials[row].argument)));
      break;
    default:
      break;  // no entry, no stream: nothing more to do
  }
}

}  // namespace ormenta
