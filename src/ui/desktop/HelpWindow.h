#pragma once
#include <QWidget>

class QTextBrowser;

namespace ormenta {

// The help document in a window of its own: a rich text browser whose
// contents at the top link to the sections. One for the run, kept between
// openings and deleted with the main window.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  HelpWindow();

  // The help window, created on first use and deleted with `owner`.
  static HelpWindow& Of(QWidget* owner);
  // The help window if it has been opened.
  static HelpWindow* Current();

  // Loads the HTML document at `path` afresh and shows the window in front
  // without activating it.
  void Open(const QString& path);

  QTextBrowser* Browser() const { return browser_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTextBrowser* browser_;
};

}  // namespace ormenta
