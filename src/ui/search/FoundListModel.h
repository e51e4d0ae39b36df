#pragma once
#include <QAbstractListModel>

namespace ormenta {

class FoundPlacesList;

// The lines of the last Bible search (as typed, е = ё or every form), made when the view asks for them, so
// that tens of thousands of lines cost nothing until they are shown.
class FoundListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit FoundListModel(const FoundPlacesList& found, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // Around a search that replaces the results.
  void BeginRefill() { beginResetModel(); }
  void EndRefill() { endResetModel(); }

 private:
  const FoundPlacesList& found_;
};

}  // namespace ormenta
