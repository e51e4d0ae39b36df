#pragma once
#include <functional>

namespace ormenta {

class TMainForm;

// Runs the program: splash window, the five windows, the message loop.
// started, when given, is called once the main window has been shown.
int RunReader(int argc, char** argv, const std::function<void(TMainForm&)>& started = {});

}  // namespace ormenta
