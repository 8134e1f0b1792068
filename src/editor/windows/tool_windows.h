#pragma once

#include "editor/widgets/widgets.h"
#include "editor/windows/base_window.h"

namespace tandril {

/// Chooses the sub-theme of a test run, and starts it.
class TestSettingsWindow final : public BaseWindow {
public:
    TestSettingsWindow();

private:
    void _DrawWindow() override;

    GUIPopup m_TypeDropDown;
};

/// Edits what all coin sets have in common.
class GlobalCoinSettingsWindow final : public BaseWindow {
public:
    GlobalCoinSettingsWindow();

private:
    void _DrawWindow() override;

    REGUIFloatWidget m_CoinHeightCurve, m_CoinLength, m_CoinsPerSet;
};

/// Shows the log lines that the editor has captured, and scrolls to the newest when it is opened.
class DebugLogWindow final : public BaseWindow {
public:
    static constexpr float WindowWidth = 400, WindowHeight = 400;

    DebugLogWindow() : BaseWindow("Logs", BesideToolbox(WindowWidth, WindowHeight)) {}
    void Open() override;

private:
    void _DrawWindow() override;

    int passesAtEnd_ = 0;
};

/// Says why something could not be done.
class NoticeDialog final : public BaseWindow {
public:
    NoticeDialog();
    static void Show(std::string message);

private:
    void _DrawWindow() override;

    std::string message_;
};

/// Asks what is to become of unsaved work before the editor quits.
class QuitDialog final : public BaseWindow {
public:
    QuitDialog();
    void Open() override;

private:
    void _DrawWindow() override;

    bool saving_ = false;
};

}  // namespace tandril
