#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/ref.h"

namespace tandril {

namespace ZavAruz {

/// A floating window of the editor, with a strip to drag it by and a close button. One list for the process owns them
/// all, one of each kind, until a test run starts.
class BaseWindow : public Tracked {
public:
    static constexpr float CloseButtonWidth = 20, CloseButtonHeight = 20;

    /// Makes the window, closed, on first request.
    template <typename T>
    static T& GetWindow() {
        for (const auto& window : m_Windows) {
            if (auto* found = dynamic_cast<T*>(window.get())) return *found;
        }
        return static_cast<T&>(AddWindowToList(std::make_unique<T>()));
    }
    static BaseWindow& AddWindowToList(std::unique_ptr<BaseWindow> window);
    static void RemoveWindowFromList(const BaseWindow& window);
    static void DrawAllWindows();
    static void ReportResolutionChange();
    static void ReportRefreshRequired();
    static void DestroyAllWindows() { m_Windows.clear(); }

    /// Also brings it to the front, and back onto the screen.
    virtual void Open();
    virtual void OnScreenSizeChanged() {}
    virtual void OnRequiresRefresh() {}
    /// Takes effect at the editor's next step.
    void _Close();
    bool IsOpen() const { return m_IsOpen; }

    Rect m_WindowRect;

protected:
    /// Without a width of its own, the drag strip reaches to the close button.
    BaseWindow(std::string title, Rect rect, float dragWidth = 0);

    static Rect Centred(float width, float height);
    /// At the foot of the toolbox.
    static Rect BesideToolbox(float width, float height);

    /// Draws the contents.
    virtual void _DrawWindow() = 0;
    /// Queues an operation for the editor's next step. It is dropped if this window has gone by then.
    void Defer(std::function<void()> operation);

    Vec2 m_ScrollVector{0};

private:
    void UpdateCloseButtonRect();
    void Draw(int index);

    static inline std::vector<std::unique_ptr<BaseWindow>> m_Windows;

    std::string m_WindowName;
    Rect m_DragAreaRect;
    Rect m_CloseButtonRect;
    bool m_IsOpen = false;
    bool justOpened_ = false;
};

}  // namespace ZavAruz

using ZavAruz::BaseWindow;

}  // namespace tandril
