#pragma once
#include <QObject>
#include <QPointer>
#include <array>
#include <string_view>

#include "core/settings/ReaderOptions.h"

class QSplitter;
class QWidget;

namespace ormenta {

// The reader's choices kept in the options file beside the data files: the
// global hot keys on or off, the contents tree's width, the commentary
// window's place and size, each map window's size. Read once at start,
// followed while the windows change, written at the close.
class ReaderChoices : public QObject {
  Q_OBJECT

 public:
  // splitter: between the contents tree (first) and the pane.
  explicit ReaderChoices(QSplitter* splitter, OptionsFile file = OptionsFile(), QObject* parent = nullptr);

  // Reads the file and sets the tree's width from it.
  void Load();
  // Writes the file; a failure is not told (only sizes would be lost).
  void Save();

  bool GlobalHotKeys() const { return options_.globalHotKeys; }
  void SetGlobalHotKeys(bool on) { options_.globalHotKeys = on; }

  // The commentary window takes its place and size from the file and is
  // followed from now on.
  void AttachCommentary(QWidget* tolkovForm);
  // A map window that the map library has shown, a window owned by owner
  // and named after the map: the first time it takes its size from the file
  // and is followed from then on.
  void AdoptMapWindow(QWidget* owner, std::string_view mapName);

  const ReaderOptions& Options() const { return options_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QSplitter* splitter_;
  OptionsFile file_;
  ReaderOptions options_;
  QPointer<QWidget> commentary_;
  std::array<QPointer<QWidget>, kMapNames.size()> maps_;
};

}  // namespace ormenta
