#pragma once
#include <QWidget>

namespace ormenta {

// The window that shows one commentary or supplementary text at a time.
class TTolkovForm : public QWidget {
  Q_OBJECT

 public:
  explicit TTolkovForm(QWidget* parent = nullptr);
};

}  // namespace ormenta
