#pragma once
#include <functional>

namespace ormenta {

class TMainForm;

// Runs the program: splash window, the five windows, the message loop.
// started, when given, is called once the main window has been shown;
// themed, before any window is made (a test's style and palette, as a
// desktop's platform theme would give them).
int RunReader(int argc, char** argv, const std::function<void(TMainForm&)>& started = {},
              const std::function<void()>& themed = {});

}  // namespace ormenta
