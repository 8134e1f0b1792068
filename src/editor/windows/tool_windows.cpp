/*
 * Provides the editor's tool windows: test settings, coin settings, the log, notices and the
 * question before quitting. The settings windows write straight to shared static state as they are
 * drawn, so there is no separate step to apply a change. Starting a test is deferred, while
 * quitting is requested directly from the drawing code.
 */
#include "editor/windows/tool_windows.h"

#include "editor/settings.h"
#include "editor/shell/editor.h"
#include "editor/shell/level_link.h"
#include "editor/shell/test_run.h"
#include "editor/utility.h"
#include "engine/host/application.h"
#include "track/level/record_support.h"
#include "track/world/environment.h"

namespace tandril {
namespace {

constexpr float kDialogWidth = RESettings::DialogWidth, kDialogHeight = RESettings::DialogHeight;
constexpr float kShortDragStrip = 175;
// Whole records are logged too, and would bury everything else.
constexpr std::size_t kLongestLogShown = 400;

Color ColorOf(LogType type) {
    if (type == LogType::Warning) return Color::kYellow;
    return type == LogType::Error || type == LogType::Exception ? Color::kRed : Color::kWhite;
}

}  // namespace

// Moving the centred window up by half its height puts its lower edge at the middle of the screen.
TestSettingsWindow::TestSettingsWindow()
    : BaseWindow("Test Settings", REUtility::Add(Centred(kDialogWidth, kDialogHeight), {0, -kDialogHeight / 2}),
                 kShortDragStrip) {
    // The choice is kept in REMain, so a window made anew finds it again. A sub-theme that is not
    // in the table leaves the first entry selected.
    for (int index = 0; index < std::ssize(kTestableSubThemes); ++index) {
        if (kTestableSubThemes[index].subTheme == REMain::testSubTheme) m_TypeDropDown.SetSelectedItemIndex(index);
    }
}

void TestSettingsWindow::_DrawWindow() {
    REMain::Instance->UseFirstEnvironment();
    {
        const gui::Row row;
        REUtility::Label("Theme:");
        // The environment can still be null here, and then the row shows its caption alone.
        if (REMain::testEnvironment) REUtility::Label(NameOf(REMain::testEnvironment->theme));
    }
    gui::Space(8);
    std::vector<std::string_view> names;
    // The names follow the order of the table, because the index from the drop-down is used on the
    // table itself.
    for (const TestableSubTheme& testable : kTestableSubThemes) names.push_back(NameOf(testable.subTheme));
    REMain::testSubTheme = kTestableSubThemes[m_TypeDropDown.Row("Type:", names)].subTheme;
    gui::Space(8);
    REUtility::Label(fmt::format("Segments ticked for this test: {}", CountSegmentsUnderTest(*REMain::Instance)));
    gui::Space(8);
    if (!gui::Button("Test")) return;
    // Goes to the editor's queue rather than the window's Defer, so the test starts even if this
    // window has gone by then.
    REMain::Defer([] { REMain::Instance->StartTest(); });
    _Close();
}

// The fields take the settings once, here. Afterwards values flow from the fields to the settings
// and not back.
GlobalCoinSettingsWindow::GlobalCoinSettingsWindow()
    : BaseWindow("Global Coin Settings", Centred(RESettings::CoinDialogWidth, kDialogHeight)),
      m_CoinHeightCurve("Curve Height", RESettings::CoinHeightCurve),
      m_CoinLength("Length", RESettings::CoinLength),
      m_CoinsPerSet("Coins Per Set", static_cast<float>(RESettings::CoinNumberPerSpawn)) {}

void GlobalCoinSettingsWindow::_DrawWindow() {
    const auto change = [](auto& setting, auto value) {
        // Drawing happens in every pass, so listeners are told just when a value differs from the
        // stored one.
        if (StoreIfChanged(setting, value)) RESettings::OnCoinSettingsChanged.Raise();
    };
    change(RESettings::CoinHeightCurve, m_CoinHeightCurve.OnDraw());
    change(RESettings::CoinLength, m_CoinLength.OnDraw());
    // A typed 0 becomes 1, and a number above the limit becomes the limit.
    change(RESettings::CoinNumberPerSpawn, m_CoinsPerSet.OnDrawWhole(1, RESettings::kMostCoinsInGroup));
}

void DebugLogWindow::Open() {
    // How long the list is shows only after it has been laid out, and again once it has a scroll bar.
    passesAtEnd_ = 3;
    BaseWindow::Open();
}

void DebugLogWindow::_DrawWindow() {
    constexpr float kFarBeyondTheEnd = 1e8f;
    // While the count runs, any scrolling by the designer is overridden; after that the position
    // is theirs.
    if (passesAtEnd_ > 0) {
        --passesAtEnd_;
        m_ScrollVector.y = kFarBeyondTheEnd;
    }
    const gui::ScrollView list(m_ScrollVector);
    for (const RELog& log : REMain::DebugLogs) {
        gui::SetColor(ColorOf(log.LType));
        // A shorter message is shown whole. The view copies nothing, as the log line outlives the
        // call.
        REUtility::Label(std::string_view(log.Message).substr(0, kLongestLogShown));
    }
    // The colour stays in force until it is changed, so it is put back for whatever is drawn next.
    gui::SetColor(Color::kWhite);
}

NoticeDialog::NoticeDialog() : BaseWindow("Notice", Centred(kDialogWidth, kDialogHeight)) {}

void NoticeDialog::Show(std::string message) {
    // Logged first, because the move below gives the text away.
    Log::Warning("{}", message);
    auto& dialog = GetWindow<NoticeDialog>();
    // There is one such dialog, so a second notice replaces the text of the first.
    dialog.message_ = std::move(message);
    dialog.Open();
}

void NoticeDialog::_DrawWindow() {
    REUtility::Label(message_);
    gui::Space(20);
    if (gui::Button("OK")) _Close();
}

QuitDialog::QuitDialog() : BaseWindow("Unsaved Work", Centred(kDialogWidth, kDialogHeight)) {}

void QuitDialog::Open() {
    // A dialog cancelled during a save would otherwise reopen as still saving, and might quit
    // unasked.
    saving_ = false;
    BaseWindow::Open();
}

void QuitDialog::_DrawWindow() {
    REMain& editor = *REMain::Instance;
    // Polled in each pass after the save was requested. Once the link is idle the editor quits if
    // nothing is left unsaved; otherwise the question returns.
    if (saving_ && !LevelLink::Instance->IsBusy()) {
        saving_ = false;
        if (!editor.HasUnsavedWork()) Application::Quit();
    }
    gui::Space(8);
    REUtility::Label(saving_ ? "Saving..." : "Some tiles or segments have changes that are not saved.");
    gui::Space(36);
    const gui::Row row(3);
    if (gui::Button("Save and Quit")) {
        editor.Save(REMain::LevelDataFileName, true);
        // Set after the test above, so the outcome is first looked at in the next pass.
        saving_ = true;
    }
    if (gui::Button("Quit Without Saving", RESettings::ButtonRedStyle)) Application::Quit();
    if (gui::Button("Cancel")) _Close();
}

}  // namespace tandril
