#pragma once

#include <string>

struct SDL_Window;

namespace tandril {

/// The program's one window and its OpenGL ES 3.0 context, one sample a pixel: the renderer smooths edges itself. The
/// application owns it, and a run that draws nothing never makes one.
class Window {
public:
    struct Options {
        std::string title = "Tandril Run";
        int width = 540;
        int height = 960;
        /// Draws at exactly the given size, with no display. Otherwise the window shrinks to fit the display.
        bool offscreen = false;
    };

    /// Throws std::runtime_error, with one line for the player, when there is no display or no OpenGL ES 3.0.
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// In pixels.
    int Width() const;
    int Height() const;
    bool IsMinimised() const;
    void Present();
    /// Blocks until the driver has finished all drawing, so that a frame can be timed.
    void WaitUntilDrawn() const;
    /// Whether Present waits for the display's next refresh.
    bool WaitsForRefresh() const;

    SDL_Window* Handle() const { return window_; }

private:
    bool Open(const Options& options);
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace tandril
