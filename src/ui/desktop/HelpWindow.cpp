#include "ui/desktop/HelpWindow.h"

#include <QFile>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace ormenta {

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Ормента 1.4 — справка"));
  // The reader keeps the keyboard; a click brings the help to the front.
  setAttribute(Qt::WA_ShowWithoutActivating);
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::hide);
  resize(760, 620);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  browser_->setObjectName(QStringLiteral("HelpText"));
  browser_->setOpenExternalLinks(true);
  layout->addWidget(browser_);
}

namespace {
QPointer<HelpWindow> current;
}  // namespace

HelpWindow* HelpWindow::Current() {
  return current.data();
}

HelpWindow& HelpWindow::Of(QWidget* owner) {
  if (current.isNull()) {
    // A window of its own, not a dialog of the reader: window managers give
    // the focus to a new dialog of the active window, whatever it asks.
    current = new HelpWindow();
    QObject::connect(owner, &QObject::destroyed, current.data(),
                     [window = current.data()] { delete window; });
  }
  return *current;
}

void HelpWindow::Open(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;  // the desktop's failure to open is not reported
  // Links to "#section" scroll within the document; relative pictures are
  // looked up beside it.
  browser_->document()->setBaseUrl(QUrl::fromLocalFile(path));
  browser_->setHtml(QString::fromUtf8(file.readAll()));
  if (!browser_->documentTitle().isEmpty()) setWindowTitle(browser_->documentTitle());
  if (isHidden()) {
    // Some window managers focus every new window whatever its user time
    // says: the window is mapped as one that takes no input, and takes it
    // again once it is on the screen, so that a click can focus it.
    winId();
    windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, true);
    windowHandle()->installEventFilter(this);
  }
  show();
  raise();
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
    windowHandle()->removeEventFilter(this);
    windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, false);
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace ormenta
