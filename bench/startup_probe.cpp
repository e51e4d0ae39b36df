// The program as it starts for a reader, reporting the moment its text is
// first painted in a shown main window (CLOCK_REALTIME, nanoseconds), then
// leaving.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <ctime>

#include "platform/TextPane.h"
#include "ui/app/Reader.h"
#include "ui/app/TMainForm.h"

namespace {

class FirstPaint : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      QTimer::singleShot(0, [] {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::printf("painted %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  return ormenta::RunReader(argc, argv, [](ormenta::TMainForm& form) {
    form.ui.r->viewport()->installEventFilter(new FirstPaint(&form));
  });
}
