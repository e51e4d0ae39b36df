/*
 * Serves the found lines to a list view straight from the referenced list, which is held by const
 * reference and so neither copied nor owned, building each line's string only when the view asks
 * for its row.
 */
#include "ui/search/FoundListModel.h"

#include "core/search/FoundPlacesList.h"

namespace ormenta {

FoundListModel::FoundListModel(const FoundPlacesList& found, QObject* parent)
    : QAbstractListModel(parent), found_(found) {}

int FoundListModel::rowCount(const QModelIndex& parent) const {
  // A flat list: only the invisible root has children, so any valid parent gets zero rows.
  return parent.isValid() ? 0 : found_.Count();
}

QVariant FoundListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= found_.Count()) return {};
  return QString::fromStdString(found_.Line(index.row()));
}

}  // namespace ormenta
