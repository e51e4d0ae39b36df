// The program as it runs, for the soak test. Every 200 ms, from the event
// loop, it writes to the file named by ORMENTA_TEST_GEOMETRY a beat number
// (which shows the loop still answers) and, in screen coordinates, what the
// test may click: the windows (and their X ids), the named buttons of the visible windows, the visible rows
// of their lists and tree, the bookmark tabs. Message boxes and the colour
// dialog go through the test seam, so that none blocks the run: questions
// get OK or Cancel and the colour dialog a colour or a cancel, drawn from
// ORMENTA_TEST_SEED; their texts are appended to ORMENTA_TEST_MESSAGES.
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <memory>
#include <random>

#include "platform/Dialogs.h"
#include "platform/TabStrip.h"
#include "ui/app/Reader.h"
#include "ui/app/TMainForm.h"

using namespace ormenta;

namespace {

class Beat {
 public:
  Beat(const QString& geometry, const QString& messages, unsigned seed)
      : geometry_(geometry), messages_(messages), random_(seed) {
    TopUp();
  }

  void Tick() {
    Record();
    TopUp();
    Write();
  }

 private:
  QString Name(const QWidget* widget) const {
    QString name = widget->objectName();
    if (name.isEmpty()) name = QString::fromLatin1(widget->metaObject()->className());
    return name.replace(QLatin1Char(' '), QLatin1Char('_'));
  }

  // The answers used since the last beat are replaced, so that a few are
  // always waiting; what was shown is logged and forgotten.
  void Record() {
    QFile log(messages_);
    const bool logging = !messages_.isEmpty() && log.open(QIODevice::Append | QIODevice::Text);
    QTextStream out(&log);
    for (const Dialogs::Shown& shown : answers_.shown()) {
      if (shown.kind == Dialogs::Kind::kColor) {
        --colours_;
        if (logging) out << "colour dialog\n";
      } else {
        if (shown.kind == Dialogs::Kind::kQuestion) --questions_;
        if (logging) out << shown.text.simplified() << '\n';
      }
    }
    answers_.Clear();
  }

  void TopUp() {
    for (; questions_ < 4; ++questions_) {
      if (random_() % 2 == 0) {
        answers_.QueueOk();
      } else {
        answers_.QueueCancel();
      }
    }
    for (; colours_ < 4; ++colours_) {
      if (random_() % 5 == 0) {
        answers_.QueueColorCancel();
      } else {
        answers_.QueueColor(QColor::fromRgb(static_cast<QRgb>(random_() & 0xFFFFFFu)));
      }
    }
  }

  void Write() {
    QFile file(geometry_ + QStringLiteral(".part"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return;
    QTextStream out(&file);
    out << "beat " << ++beat_ << '\n';
    const auto put = [&out](const QString& kind, const QString& name, const QWidget* widget, QRect rect) {
      const QPoint at = widget->mapToGlobal(rect.topLeft());
      out << kind << ' ' << name << ' ' << at.x() << ' ' << at.y() << ' ' << rect.width() << ' '
          << rect.height() << '\n';
    };
    if (QWidget* modal = QApplication::activeModalWidget()) out << "modal " << Name(modal) << '\n';
    if (QWidget* popup = QApplication::activePopupWidget()) out << "popup " << Name(popup) << '\n';
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!top->isVisible() || top->windowType() == Qt::ToolTip) continue;
      const QString window = Name(top);
      put(QStringLiteral("window"), window, top, top->rect());
      out << "id " << window << ' ' << top->winId() << '\n';
      for (QToolButton* button : top->findChildren<QToolButton*>()) {
        if (button->isVisible() && !button->objectName().isEmpty())
          put(QStringLiteral("button"), Name(button), button, button->rect());
      }
      for (QWidget* widget : top->findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->objectName() == QStringLiteral("FontSize"))
          put(QStringLiteral("button"), Name(widget), widget, widget->rect());
        if (widget->isVisible() && widget->objectName() == QStringLiteral("r"))
          put(QStringLiteral("pane"), Name(widget), widget, widget->rect());
      }
      for (QAbstractItemView* view : top->findChildren<QAbstractItemView*>()) {
        if (!view->isVisible() || view->model() == nullptr) continue;
        const QString name = window + QLatin1Char('/') + Name(view);
        QWidget* port = view->viewport();
        QModelIndex last;
        for (int y = 1; y < port->height(); y += 4) {
          const QModelIndex index = view->indexAt(QPoint(port->width() / 2, y));
          if (!index.isValid() || index == last) continue;
          last = index;
          const QRect rect = view->visualRect(index).intersected(port->rect());
          if (!rect.isEmpty()) put(QStringLiteral("row"), name, port, rect);
        }
      }
      for (TabStrip* strip : top->findChildren<TabStrip*>()) {
        if (!strip->isVisible()) continue;
        for (int i = 0, shown = 0; i < strip->Count() && shown < 40; ++i) {
          const QRect rect = strip->TabRect(i).intersected(strip->rect());
          if (rect.isEmpty()) continue;
          put(QStringLiteral("tab"), QString::number(i), strip, rect);
          ++shown;
        }
      }
    }
    file.close();
    QFile::remove(geometry_);
    file.rename(geometry_);
  }

  QString geometry_;
  QString messages_;
  std::mt19937 random_;
  Dialogs::TestAnswers answers_;
  int questions_ = 0;
  int colours_ = 0;
  long beat_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::unique_ptr<Beat> beat;
  return RunReader(argc, argv, [&beat](TMainForm& form) {
    const QString geometry = qEnvironmentVariable("ORMENTA_TEST_GEOMETRY");
    if (geometry.isEmpty()) return;
    beat = std::make_unique<Beat>(geometry, qEnvironmentVariable("ORMENTA_TEST_MESSAGES"),
                                  qEnvironmentVariable("ORMENTA_TEST_SEED").toUInt());
    auto* timer = new QTimer(&form);
    QObject::connect(timer, &QTimer::timeout, &form, [&beat] { beat->Tick(); });
    timer->start(200);
  });
}
