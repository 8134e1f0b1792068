/*
 * Carries the editor through its life: it subscribes to the data store, sets itself up on the
 * first frame, steps once a frame and cleans up when destroyed. OnFrame runs the deferred
 * operations before anything else, then moves the camera, applies the selection, lays out the
 * workspace and reads the keys. During a test run the frame, render and interface steps do
 * nothing. Log messages also pass through here into DebugLogs, which the static callback fills
 * whether or not an editor exists.
 */
#include "editor/shell/editor.h"

#include "editor/data_store.h"
#include "editor/objects/segment_instance.h"
#include "editor/settings.h"
#include "editor/shell/level_link.h"
#include "editor/utility.h"
#include "editor/windows/tool_windows.h"
#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "track/world/game_constants.h"

namespace tandril {
namespace {

// What holding a key adds to the grid step, or to the testing speed, in a second.
constexpr float kAdjustRate = 0.2f;

// A test may open the editor again in this process; each time it begins as in a new process.
[[maybe_unused]] const bool restoredAtReset = [] {
    // These are statics and outlive the editor object, so one left off this list would carry its
    // value into the next opening.
    Application::RestoreAtReset(REMain::IsIncrementingSpeed, REMain::DebugLogs, REDataStore::IsDownloadingNewData,
                                REDataStore::RequestsInProgress, RESettings::CreateAndSelectModifier,
                                RESettings::Gridstep, RESettings::GridColor, RESettings::LineObstaclePositionColor,
                                RESettings::BoundsColor);
    return true;
}();

LogType TypeOf(LogLevel level) {
    if (level == LogLevel::Error) return LogType::Error;
    return level == LogLevel::Warning ? LogType::Warning : LogType::Log;
}

}  // namespace

void REMain::OnCreated() {
    REDataStore& store = REDataStore::Instance();
    store.OnTileLoad.Subscribe(this, &REMain::OnTileLoad);
    store.OnSegmentLoad.Subscribe(this, &REMain::OnSegmentLoad);
    store.OnRenameSuccess.Subscribe(this, &REMain::OnRenameSuccess);
    store.OnDeleteResponse.Subscribe(this, &REMain::OnDeleteResponse);
}

void REMain::OnFirstFrame() {
    // Set before the rest, because the close guard and the log callback below reach the editor
    // through it.
    Instance = this;
    if (showsDesktop) InitDebugLogging();
    camera_.SetUp();
    // A request to close the window goes through RequestQuit, so that unsaved work brings up the
    // dialog first.
    Application::SetCloseGuard([] {
        Instance->RequestQuit();
        return false;
    });
    // TakeBackWork has to be tried first: work returning from a test run is already complete, and
    // only a fresh start fetches and loads.
    if (!TakeBackWork() && !IsInTestingMode) {
        Log::Info("Load");
        LevelLink::Instance->Fetch();
        Load(LevelDataFileName);
    }
    m_PemmosFace = Texture::Load("Editor/Art/PemmoFace");
    BaseWindow::ReportRefreshRequired();
}

void REMain::OnDestroyed() {
    // Zero means that no listener was added, as when the launcher is shown.
    if (logListener_) Log::RemoveListener(logListener_);
    BaseWindow::DestroyAllWindows();
    if (!IsInTestingMode) Application::SetCloseGuard({});
}

void REMain::InitDebugLogging() {
    logListener_ =
        Log::AddListener([](LogLevel level, std::string_view text) { DebugLogCallback(text, {}, TypeOf(level)); });
}

void REMain::DebugLogCallback(std::string_view condition, std::string_view stackTrace, LogType type) {
    const bool isException = type == LogType::Exception;
    DebugLogs.push_back({type, isException ? fmt::format("{}\n{}", condition, stackTrace) : std::string(condition)});
    // Messages can arrive while there is no editor, and are then recorded without opening the
    // window.
    if ((isException || type == LogType::Error) && Instance) BaseWindow::GetWindow<DebugLogWindow>().Open();
    while (DebugLogs.size() > RESettings::MaxDebugLogs) DebugLogs.pop_front();
}

void REMain::Defer(std::function<void()> operation) {
    // Instance is used unchecked, so this may be called only while an editor is up, not during a
    // test run.
    Instance->PendingGUIOperations.push_back(std::move(operation));
}

void REMain::RequestQuit() {
    HasUnsavedWork() ? BaseWindow::GetWindow<QuitDialog>().Open() : Application::Quit();
}

void REMain::OnFrame() {
    if (!IsInTestingMode) RunPendingOperations();
    // One of the operations may have started a test run.
    if (IsInTestingMode) return;

    const float dt = Time::Delta();
    // Comes before the camera's update, so that a new target is followed in the same frame.
    HeadCameraForSelection();
    camera_.Update(dt);
    ApplyScheduledSelection();
    // The flag is cleared before the layout runs, so a refresh requested during it is kept for the
    // next frame.
    if (std::exchange(RequiresRefresh, false)) LayOutWorkspace();
    for (RESegmentInstance* segment : m_WorkspaceSegments) {
        segment->SetMaxPolyCount(segment->GetMaxPolys(RESettings::NumTilesToCheckForLimits));
    }
    for (REBaseInstance* selected : Selection()) selected->_Update(dt);
    HandleGridAndSpeedKeys(dt);
    NoticeScreenSize();
    if (REUtility::ShortcutDown(Key::Escape)) RequestQuit();
}

void REMain::RunPendingOperations() {
    // The queue is moved out first, so an operation that defers another adds to a new queue, run
    // next frame, and does not disturb this loop. Operations queued as A, B, C run as C, B, A.
    // Once one starts a test run the loop ends, and those left are discarded with the local list.
    auto operations = std::exchange(PendingGUIOperations, {});
    for (; !operations.empty() && !IsInTestingMode; operations.pop_back())
        Guarded("an editor operation", operations.back());
}

void REMain::HandleGridAndSpeedKeys(float dt) {
    // Scaling by the frame time makes the rate independent of the frame rate: half a second of
    // holding a key changes the step by 0.2 * 0.5 = 0.1, from 1.5 to 1.6 or 1.4.
    const float step = RESettings::Gridstep + REUtility::ShortcutAxis(Key::Minus, Key::Equals) * kAdjustRate * dt;
    RESettings::Gridstep = Clamp(step, RESettings::kFinestGridStep, RESettings::kCoarsestGridStep);
    // Checked last, so the reset wins over the other two keys.
    if (REUtility::ShortcutHeld(Key::Backspace)) RESettings::Gridstep = RESettings::GridStepDefault;

    const float speed = TestingSpeed + REUtility::ShortcutAxis(Key::Comma, Key::Period) * kAdjustRate * dt;
    TestingSpeed = Clamp(speed, GameConstants::MinSpeed, GameConstants::MaxSpeed);
}

void REMain::NoticeScreenSize() {
    // The exchange stores the new size and yields the old one. The stored size starts at zero, so
    // the first frame reports a change as well.
    if (std::exchange(m_ScreenSize, Screen::Size()) == Screen::Size()) return;
    BaseWindow::ReportResolutionChange();
    for (REBaseInstance* selected : Selection()) selected->_OnScreenSizeChanged();
}

void REMain::OnPostRender() {
    if (IsInTestingMode) return;
    for (REBaseInstance* selected : Selection()) selected->_OnPostRender();
}

void REMain::OnGui() {
    if (IsInTestingMode) return;
    // The windows are drawn after the screen, so that they come on top of it.
    showsDesktop ? DrawDesktop() : DrawLauncher();
    BaseWindow::DrawAllWindows();
}

}  // namespace tandril
