#pragma once
#include "core/text/PaneLines.h"
#include "platform/RichPane.h"

namespace ormenta {

// The pane's wrapped lines as the core's line walks see them.
class RichPaneLines final : public PaneLines {
 public:
  explicit RichPaneLines(const RichPane& pane) : pane_(pane) {}
  PaneLine LineOf(int32_t pos) const override {
    const PositionSpan line = pane_.LineOf(pos);
    return {line.start, line.end};
  }

 private:
  const RichPane& pane_;
};

}  // namespace ormenta
