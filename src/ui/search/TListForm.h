#pragma once
#include <QWidget>

namespace ormenta {

// The list of places found by the last search.
class TListForm : public QWidget {
  Q_OBJECT

 public:
  explicit TListForm(QWidget* parent = nullptr);
};

}  // namespace ormenta
