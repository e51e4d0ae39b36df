#pragma once
#include <future>
#include <memory>

#include "core/text/BibleText.h"
#include "core/words/WordIndex.h"

namespace ormenta {

// The word index, built on a worker thread once the program has started, so
// that start-up never waits for it. The first search that needs it waits for
// the rest of the build (or builds it there, when it was never started).
class WordIndexTask {
 public:
  WordIndexTask() = default;
  ~WordIndexTask();  // waits for a build still running: it reads the text
  WordIndexTask(const WordIndexTask&) = delete;
  WordIndexTask& operator=(const WordIndexTask&) = delete;

  // Starts the build over text, which must neither change nor go away while
  // it runs. A second call does nothing.
  void Start(const BibleText& text);
  bool Started() const { return started_; }
  // The build has finished; Get would not wait.
  bool Ready() const;
  // The index, waiting for the build, or making it now over text when it was
  // never started. Rethrows what the build threw (out of memory).
  const WordIndex& Get(const BibleText& text);

 private:
  bool started_ = false;
  std::future<std::unique_ptr<WordIndex>> build_;
  std::unique_ptr<WordIndex> index_;
};

}  // namespace ormenta
