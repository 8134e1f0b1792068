#include "engine/host/window.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <SDL.h>
#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/render/gl.h"

namespace tandril {
namespace {

constexpr const char* kNoDisplay = "There is no display to open a window on";

// A window that has to shrink leaves room for its title bar and a margin.
constexpr float kShareOfDisplay = 0.92f;

Window::Options FittedToDisplay(Window::Options options) {
    SDL_Rect usable;
    const bool hasDisplay = std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
    if (!hasDisplay || SDL_GetDisplayUsableBounds(0, &usable) != 0) return options;
    if (options.width <= usable.w && options.height <= usable.h) return options;
    const float scale =
        std::min(kShareOfDisplay * usable.w / options.width, kShareOfDisplay * usable.h / options.height);
    options.width = static_cast<int>(options.width * scale);
    options.height = static_cast<int>(options.height * scale);
    return options;
}

// Told before SDL looks for itself, because its search prints messages that would only mislead.
bool IsBareShell() {
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") &&
           !SDL_getenv("XDG_RUNTIME_DIR");
}

// With no display SDL falls back on drivers that show nothing, and the game would play on unseen.
bool FellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps its memory in its own globals. SDL unloads it when video closes, and from then on the leak
// checker sees none of that memory held and reports all of it, burying any leak of ours. So under the sanitizers every
// library loaded by now, the driver's among them, stays loaded to the end.
void KeepGraphicsLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            if (library->dlpi_name && *library->dlpi_name)
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#endif

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// Read by the leak checker: memory that the software graphics driver loses by itself, outside anything we hold.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:kms_swrast_dri.so\nleak:libgallium\nleak:libEGL_mesa.so\nleak:libLLVM\n";
}
#endif

Window::Window(const Options& options) {
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (IsBareShell()) throw std::runtime_error(kNoDisplay);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(kNoDisplay + std::string(": ") + SDL_GetError());
    }
    if (FellBackOnNoDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(kNoDisplay);
    }
    const Options fitted = FittedToDisplay(options);
    if (!Open(fitted)) {
        const std::string reason = SDL_GetError();
        Close();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("The graphics driver does not offer OpenGL ES 3.0: " + reason);
    }
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
    gl::ContextCreated();
#ifdef __SANITIZE_ADDRESS__
    KeepGraphicsLibrariesLoaded();
#endif
}

Window::~Window() {
    gl::ContextDestroyed();
    Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Open(const Options& options) {
    Close();
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, 8},
        {SDL_GL_GREEN_SIZE, 8},
        {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_ALPHA_SIZE, 8},  // the sky is painted in behind the scene by it
        {SDL_GL_DEPTH_SIZE, 24},
        // The renderer smooths edges in frames of its own, so that it can choose how from frame to frame.
        {SDL_GL_MULTISAMPLEBUFFERS, 0},
        {SDL_GL_MULTISAMPLESAMPLES, 0},
    };
    for (const auto& [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);

    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    return context_ != nullptr;
}

void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
}

int Window::Width() const {
    int width = 0;
    SDL_GL_GetDrawableSize(window_, &width, nullptr);
    return width;
}

int Window::Height() const {
    int height = 0;
    SDL_GL_GetDrawableSize(window_, nullptr, &height);
    return height;
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::WaitUntilDrawn() const {
    glFinish();
}

bool Window::WaitsForRefresh() const {
    return SDL_GL_GetSwapInterval() != 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace tandril
