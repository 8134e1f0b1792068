/*
 * Keeps the editor's floating windows in one owning list, and draws the open ones in list order.
 * Opening a window works at once and pulls it back onto the screen. Closing and other deferred
 * work wait in the editor's queue, so a window stays whole while it is being drawn.
 */
#include "editor/windows/base_window.h"

#include "editor/settings.h"
#include "editor/shell/editor.h"
#include "engine/host/screen.h"

namespace tandril {
namespace {

constexpr float kCloseButtonMargin = 5;
constexpr float kDragStripHeight = 28;
// A window of which no more than this shows counts as off the screen.
constexpr float kSliver = 10;

}  // namespace

BaseWindow::BaseWindow(std::string title, Rect rect, float dragWidth)
    : m_WindowRect(rect), m_WindowName(std::move(title)) {
    UpdateCloseButtonRect();
    // The close button must be placed first, because its left edge is the default width: a window
    // 300 wide gives 300 - 20 - 5 = 275.
    m_DragAreaRect = {0, 0, dragWidth > 0 ? dragWidth : m_CloseButtonRect.x, kDragStripHeight};
}

void BaseWindow::UpdateCloseButtonRect() {
    m_CloseButtonRect = {m_WindowRect.width - CloseButtonWidth - kCloseButtonMargin, kCloseButtonMargin,
                         CloseButtonWidth, CloseButtonHeight};
}

Rect BaseWindow::Centred(float width, float height) {
    // Rounds the middle down to a whole pixel: a screen 1365 wide gives 682, not 682.5.
    const Vec2 middle = glm::floor(Screen::Size() / 2.0f);
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

Rect BaseWindow::BesideToolbox(float width, float height) {
    return {RESettings::ToolboxWidth, Screen::Size().y - height, width, height};
}

BaseWindow& BaseWindow::AddWindowToList(std::unique_ptr<BaseWindow> window) {
    return *m_Windows.emplace_back(std::move(window));
}

void BaseWindow::RemoveWindowFromList(const BaseWindow& window) {
    // The list owns its windows, so this destroys the window, and references to it dangle.
    std::erase_if(m_Windows, [&](const auto& listed) { return listed.get() == &window; });
}

void BaseWindow::DrawAllWindows() {
    // By index: one window may open another.
    for (int index = 0; index < std::ssize(m_Windows); ++index) {
        // Growing the list moves the pointers but not the windows, so the one being drawn stays
        // where it is.
        if (m_Windows[index]->m_IsOpen) m_Windows[index]->Draw(index);
    }
}

void BaseWindow::ReportResolutionChange() {
    for (const auto& window : m_Windows) window->OnScreenSizeChanged();
}

void BaseWindow::ReportRefreshRequired() {
    for (const auto& window : m_Windows) window->OnRequiresRefresh();
}

void BaseWindow::Draw(int index) {
    gui::Window window(index, m_WindowRect, m_WindowName);
    // Clears the flag, so that one Open raises the window once.
    if (std::exchange(justOpened_, false)) window.BringToFront();
    window.DragBy(m_DragAreaRect);
    if (gui::Button(m_CloseButtonRect, "X")) _Close();
    gui::Space(8);
    _DrawWindow();
}

void BaseWindow::Open() {
    m_IsOpen = justOpened_ = true;
    const Vec2 screen = Screen::Size();
    Rect& rect = m_WindowRect;
    if (rect.x < -rect.width) rect.x = 0;
    // On a screen 1920 wide, a window 300 wide at x = 1910 moves to 1620, while one at 1909 stays.
    if (rect.x >= screen.x - kSliver) rect.x = screen.x - rect.width;
    if (rect.y < 0) rect.y = 0;
    if (rect.y >= screen.y - kSliver) rect.y = screen.y - rect.height;
}

void BaseWindow::_Close() {
    Defer([this] { m_IsOpen = false; });
}

void BaseWindow::Defer(std::function<void()> operation) {
    // The operation usually holds a bare pointer to the window, so the Ref is tested before it
    // runs.
    REMain::Defer([self = Ref(this), operation = std::move(operation)] {
        if (self) operation();
    });
}

}  // namespace tandril
