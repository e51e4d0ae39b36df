#pragma once
#include <QWidget>

namespace ormenta {

// The find dialog: a small tool window above the others, shown and hidden.
class TFindForm : public QWidget {
  Q_OBJECT

 public:
  explicit TFindForm(QWidget* parent = nullptr);
};

}  // namespace ormenta
