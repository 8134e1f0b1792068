#pragma once

namespace tandril {

class Window;

/// Plays the application in the window, in real time, until it quits. SIGINT and SIGTERM are a quit.
void RunOnDesktop(Window& window);

}  // namespace tandril
