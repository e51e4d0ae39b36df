#pragma once
#include <QList>
#include <functional>
#include <memory>

class QWidget;

namespace ormenta {

struct ReaderState;
class TFindForm;
class TGotoForm;
class TListForm;
class TMainForm;
class TSplashScreen;
class TTolkovForm;

// The program's five windows, created in the program's order, attached to
// one another and named for screen readers. They go in the reverse order.
class ReaderWindows {
 public:
  // splash: the splash window the main one closes once it is ready (none in
  // tests). mainCreated runs between the main window and the others: the
  // program shows the main window there, as soon as it exists.
  explicit ReaderWindows(ReaderState& state, TSplashScreen* splash = nullptr,
                         const std::function<void(TMainForm&)>& mainCreated = {});
  ~ReaderWindows();
  ReaderWindows(const ReaderWindows&) = delete;
  ReaderWindows& operator=(const ReaderWindows&) = delete;

  TMainForm& Main() const { return *main_; }
  TFindForm& Find() const { return *find_; }
  TListForm& List() const { return *list_; }
  TGotoForm& Goto() const { return *goto_; }
  TTolkovForm& Tolkov() const { return *tolkov_; }
  // All five, the main window first.
  QList<QWidget*> All() const;

 private:
  std::unique_ptr<TMainForm> main_;
  std::unique_ptr<TFindForm> find_;
  std::unique_ptr<TListForm> list_;
  std::unique_ptr<TGotoForm> goto_;
  std::unique_ptr<TTolkovForm> tolkov_;
};

}  // namespace ormenta
