#pragma once
#include <QColor>
#include <QObject>

namespace ormenta {

class MaterialLibrary;
class TTolkovForm;

// Opens one row of the material table: a text goes to the commentary window,
// a map to the map library. A library that cannot be loaded is reported
// through cannotLoad, for the caller's message box.
class MaterialOpener : public QObject {
  Q_OBJECT

 public:
  MaterialOpener(MaterialLibrary& library, TTolkovForm& tolkovForm, QObject* parent = nullptr);

  // row: index into Materials; caption: the tree entry's (the window title);
  // background: the reading pane's current one; owner: the application window.
  void Open(int row, const QString& caption, const QColor& background, QWidget* owner);

 signals:
  void cannotLoad(const QString& message);
  // The map library has shown the map of this name ("one", "two", "three").
  void mapShown(const QString& name);

 private:
  MaterialLibrary& library_;
  TTolkovForm& tolkovForm_;
};

}  // namespace ormenta
