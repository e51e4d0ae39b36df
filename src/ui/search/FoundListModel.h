#pragma once
#include <QAbstractListModel>

namespace ormenta {

class BibleSearch;

// The lines of the last Bible search, made when the view asks for them, so
// that tens of thousands of lines cost nothing until they are shown.
class FoundListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit FoundListModel(const BibleSearch& search, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // Around a search that replaces the results.
  void BeginRefill() { beginResetModel(); }
  void EndRefill() { endResetModel(); }

 private:
  const BibleSearch& search_;
};

}  // namespace ormenta
