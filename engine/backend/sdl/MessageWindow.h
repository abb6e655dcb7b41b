#pragma once
#include <string>

namespace Engine {

// A small window of the system's with a message and an OK button, for what stops a window run
// before its own window opens. Waits until it is closed; false (at once) where no window can
// open.
bool ShowMessageWindow(const std::string& title, const std::string& message);

}  // namespace Engine
