#include "ui/search/FoundListModel.h"

#include "core/search/BibleSearch.h"

namespace ormenta {

FoundListModel::FoundListModel(const BibleSearch& search, QObject* parent)
    : QAbstractListModel(parent), search_(search) {}

int FoundListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : search_.Count();
}

QVariant FoundListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= search_.Count()) return {};
  return QString::fromStdString(search_.Line(index.row()));
}

}  // namespace ormenta
