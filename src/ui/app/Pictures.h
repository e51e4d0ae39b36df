#pragma once
#include <QIcon>

namespace ormenta {

// The two image lists of the main window: a fitting picture of the desktop's
// icon theme where there is one, else a drawing of our own: 16 x 16 at the
// normal pixel density, drawn anew (not enlarged) at any higher one.
enum class Picture1 {
  Find = 0,
  Bookmark,
  Copy,
  About,
  Exit,
  Settings,
  GotoVerse,
  Parallels,
  HideBookmarks,
  PreviousChapter,
  NextChapter,
  Back,
  Forward
};
enum class Picture2 { ClosedBook = 0, OpenBook, Map, Exit, About, Restore };

QIcon ImageList1(Picture1 picture);
QIcon ImageList2(Picture2 picture);
// From here on the pictures are the theme's where it has them (widgets
// showing them repaint to take them).
void AllowThemePictures();

}  // namespace ormenta
