#pragma once
#include "core/text/PaneLines.h"
#include "platform/TextPane.h"

namespace ormenta {

// The pane's wrapped lines as the core's line walks see them.
class TextPaneLines final : public PaneLines {
 public:
  explicit TextPaneLines(const TextPane& pane) : pane_(pane) {}
  PaneLine LineOf(int32_t pos) const override {
    const PositionSpan line = pane_.LineOf(pos);
    return {line.start, line.end};
  }

 private:
  const TextPane& pane_;
};

}  // namespace ormenta
