/*
 * Creates the main window on the shared reader state and hands it to the caller's callback at
 * once. Then it builds the find, list, go-to and commentary windows, each holding a reference to
 * the main window or its pane, and links them through AttachWindows. The destructor removes them
 * in reverse.
 */
#include "ui/app/ReaderWindows.h"

#include "ui/app/AccessibleNames.h"
#include "ui/app/TMainForm.h"
#include "ui/materials/TTolkovForm.h"
#include "ui/navigation/TGotoForm.h"
#include "ui/search/TFindForm.h"
#include "ui/search/TListForm.h"

namespace ormenta {

ReaderWindows::ReaderWindows(ReaderState& state, TSplashScreen* splash,
                             const std::function<void(TMainForm&)>& mainCreated)
    : main_(std::make_unique<TMainForm>(state, splash)) {
  if (mainCreated) mainCreated(*main_);
  find_ = std::make_unique<TFindForm>(state, *main_);
  list_ = std::make_unique<TListForm>(state, *main_, *main_->ui.r, *main_);
  goto_ = std::make_unique<TGotoForm>(*main_);
  tolkov_ = std::make_unique<TTolkovForm>();
  // Both attachments come after all five windows exist, since each passes pointers to windows made
  // above.
  find_->AttachWindows(list_.get(), tolkov_.get());
  main_->AttachWindows(find_.get(), list_.get(), goto_.get(), tolkov_.get());
  for (QWidget* window : All()) AccessibleNames::Apply(*window);
}

// The tool windows go before the main window they were attached to.
ReaderWindows::~ReaderWindows() {
  tolkov_.reset();
  goto_.reset();
  list_.reset();
  find_.reset();
  main_.reset();
}

QList<QWidget*> ReaderWindows::All() const {
  return {main_.get(), find_.get(), list_.get(), goto_.get(), tolkov_.get()};
}

}  // namespace ormenta
