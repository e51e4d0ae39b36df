#pragma once
#include <QObject>

class QSocketNotifier;

namespace ormenta {

// Turns the signals that ask a process to end (SIGTERM, SIGHUP, SIGINT) into
// a Qt signal delivered by the event loop, so that the program ends the way
// its own close does. The handler only writes the signal's number to a
// socket; everything else runs later, in the loop. One object at a time.
class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(QObject* parent = nullptr);
  // The handlers that were there before come back.
  ~TerminationSignals() override;
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

 signals:
  // Once per signal received. After the first, the signals go back to their
  // default action, so a second one ends a program that hangs at its close.
  void received(int signalNumber);

 private:
  void Read();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace ormenta
