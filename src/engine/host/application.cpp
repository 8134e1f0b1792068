#include "engine/host/application.h"

#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/host/screen.h"
#include "engine/immediate/pass.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/services/addresses.h"
#include "engine/services/advert_kit.h"
#include "engine/services/analytics.h"
#include "engine/services/device.h"
#include "engine/services/java_bridge.h"
#include "engine/services/services.h"
#include "engine/storage/calendar.h"
#include "engine/storage/preferences.h"
#include "engine/ui/interface.h"

namespace tandril::Application {
namespace {

int targetFrameRate = 60;
bool quitRequested = false;
std::function<bool()> closeGuard;
bool inFrame = false;
int suspensions = 0;
bool hostHasFocus = true;
// What the game was last told.
bool gameHasFocus = true;
bool gamePaused = false;

void TellFocus(bool hasFocus) {
    if (std::exchange(gameHasFocus, hasFocus) == hasFocus) return;
    SceneGraph::Get().Broadcast([=](Component& component) { component.OnAppFocus(hasFocus); });
    if (!hasFocus) Preferences::Flush();
}

void TellPause(bool paused) {
    if (std::exchange(gamePaused, paused) == paused) return;
    Audio::SetSuspended(paused);
    SceneGraph::Get().Broadcast([=](Component& component) { component.OnAppPause(paused); });
    if (paused) Preferences::Flush();
}

// The focus goes before the pause and comes back after it.
void UpdateLifecycle() {
    if (inFrame) return;
    if (suspensions == 0) TellPause(false);
    TellFocus(hostHasFocus && suspensions == 0);
    if (suspensions > 0) TellPause(true);
}

void SendPointerDown() {
    const Camera* camera = Camera::Main();
    if (!camera || !Input::MouseDown(0) || ui::Interface::IsOver(Input::MousePosition())) return;
    if (gui::Pass::HasMouse()) return;
    const Ray ray = camera->ScreenPointToRay(Input::MousePosition());
    if (const RayHit hit = Physics::Raycast(ray.origin, ray.direction)) hit.object->Send(&Component::OnPointerDown);
}

void RunGameFrame(float elapsed) {
    SceneGraph& graph = SceneGraph::Get();
    Time::BeginFrame(elapsed);
    ui::Interface::Update();
    // Before the world, which gets only the clicks and keys that the interface leaves.
    gui::Pass::Run(elapsed);
    SendPointerDown();
    Scenes::AdvanceLoading();
    graph.RunFirstFrames();
    graph.RunFrames();
    Routines::ResumeDue();
    Tween::Advance(Time::Delta());
    ClipPlayer::AdvanceAll(Time::Delta());
    Physics::ReportTriggerContacts();
    // What this frame activated is set up before it is first drawn.
    graph.RunFirstFrames();
    graph.RunLateFrames();
    Routines::ResumeAtEndOfFrame();
    Audio::Update(Time::UnscaledDelta());
}

void Step(float elapsed) {
    inFrame = true;
    Services::Poll(elapsed);
    if (gamePaused) {
        Time::PassSuspended(elapsed);
        // An advert that has suspended the game still takes touches.
        ui::Interface::Update();
    } else {
        RunGameFrame(elapsed);
    }
    SceneGraph::Get().FinishDestruction();
    inFrame = false;
    UpdateLifecycle();
}

}  // namespace

std::string_view Version() {
    return TANDRIL_VERSION;
}
bool IsDevelopmentBuild() {
    return TANDRIL_DEVELOPMENT;
}
int TargetFrameRate() {
    return targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}
void Quit() {
    quitRequested = true;
}
bool QuitRequested() {
    return quitRequested;
}
void SetCloseGuard(std::function<bool()> mayClose) {
    closeGuard = std::move(mayClose);
}
bool IsSuspended() {
    return gamePaused;
}

void Suspend() {
    ++suspensions;
    UpdateLifecycle();
}

void Resume() {
    suspensions = std::max(suspensions - 1, 0);
    UpdateLifecycle();
}

// A finger shows one phase a frame. When several are waiting, as with the swipe that a key makes, frames of no length
// play the earlier ones, so that input never lags behind the picture.
void Frame(float elapsed) {
    for (InputFeed::BeginFrame(); InputFeed::HasBacklog(); InputFeed::BeginFrame()) Step(0);
    Step(elapsed);
}

void Draw() {
    Rendering::DrawScene(Screen::Width(), Screen::Height());
    ui::Interface::Draw();
    gui::Pass::Draw();
    Rendering::FinishFrame();
}

void SetFocus(bool hasFocus) {
    hostHasFocus = hasFocus;
    if (!hasFocus) InputFeed::ReleaseAll();
    UpdateLifecycle();
}

void RequestClose() {
    if (!closeGuard || closeGuard()) Quit();
}

void Shutdown() {
    SceneGraph::Get().Broadcast([](Component& component) { component.OnAppQuit(); });
    Preferences::Flush();
    SceneGraph::Get().DestroyAll();
    Audio::Close();
    Services::Stop();
}

// Never destroyed, so that registering from a static initialiser is safe.
std::vector<std::function<void()>>& Resets() {
    static auto* resets = new std::vector<std::function<void()>>;
    return *resets;
}

void AtReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void Reset() {
    SceneGraph::Get().DestroyAll();
    Scenes::Reset();
    Services::Stop();
    Audio::Close();
    Analytics::Logged().Clear();
    AdvertKit::Requested().Clear();
    Preferences::BeforeFlush().Clear();
    Preferences::RecogniseKeys(nullptr);
    Addresses::SetOpener(nullptr);
    JavaBridge::SetRumble(nullptr);
    Device::Reset();
    Time::Reset();
    Calendar::FollowSystemClock();
    Random::Seed(1);  // that of a stream made without one
    InputFeed::Reset();
    Physics::Reset();
    Rendering::Reset();
    gui::Pass::Reset();
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    Screen::SetDpi(0);
    Screen::SetNeverSleeps(false);
    targetFrameRate = 60;
    quitRequested = false;
    closeGuard = nullptr;
    suspensions = 0;
    hostHasFocus = gameHasFocus = true;
    gamePaused = false;
    inFrame = false;  // a frame that threw is not still going on
    for (const auto& reset : Resets()) reset();
    // Last, so that what the floors' own resets log is not held against whatever comes next.
    Log::ResetErrorCount();
}

}  // namespace tandril::Application
