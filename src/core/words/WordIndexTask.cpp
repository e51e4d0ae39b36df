/*
 * Builds the word index once, either on a std::async worker started by Start or on the calling
 * thread inside Get. The first Get moves the worker's result into index_. After that the future is
 * spent, and index_ alone answers Ready and Get.
 */
#include "core/words/WordIndexTask.h"

#include <chrono>

namespace ormenta {

WordIndexTask::~WordIndexTask() {
  // The worker's lambda captures text by reference, so it must not run on after this object is
  // gone.
  if (build_.valid()) build_.wait();
}

void WordIndexTask::Start(const BibleText& text) {
  if (started_) return;
  started_ = true;
  build_ =
      std::async(std::launch::async, [&text] { return std::make_unique<WordIndex>(BuildWordIndex(text)); });
}

bool WordIndexTask::Ready() const {
  if (index_ != nullptr) return true;
  return build_.valid() && build_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const WordIndex& WordIndexTask::Get(const BibleText& text) {
  if (index_ != nullptr) return *index_;
  if (!started_) {
    started_ = true;
    index_ = std::make_unique<WordIndex>(BuildWordIndex(text));
    return *index_;
  }
  // A failed build is tried again on the next search rather than kept failed.
  try {
    index_ = build_.get();
  } catch (...) {
    // With started_ cleared, the next Get takes the branch that builds on the calling thread.
    started_ = false;
    throw;
  }
  return *index_;
}

}  // namespace ormenta
