/*
 * Runs the opening as one routine, started on the first frame once the signs are hidden, the bar
 * is empty and the panel is shrunk. The bar follows the clock and not the load, which begins only
 * after the bar is full; the loading signs then show that work is still going on.
 */
#include "platform/startup/load_web_game.h"

#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/utility/utility.h"
#include "menus/widgets/button_event_handler.h"
#include "menus/widgets/drawing_settings.h"
#include "platform/startup/remote_defaults.h"
#include "track/world/game_constants.h"

namespace tandril {
namespace {

constexpr float kOpeningSeconds = 0.75f;
constexpr float kBarSeconds = 6;
constexpr float kSpinDegreesPerSecond = 6;

}  // namespace

void LoadWebGame::OnFirstFrame() {
    ShowLoadingSigns(false);
    SponsorButton->onTouchUpInside.Subscribe(this, [this](auto&&...) { OnSponsorClick(); });
    loadingBar->fillAmount = 0;
    ScaleBackground();
    Application::SetTargetFrameRate(60);
    LoaderParent->SetLocalScale(0.0001f);
    StartRoutine(Load());
}

void LoadWebGame::ScaleBackground() {
    DrawingSettings::DetectDimensions();
    float multiplier = DrawingSettings::WidthMultiplier();
    // The width decides the scale unless the height would fall short. At a width multiplier of 1
    // the background is 570 high: enough for a screen of 500, but at 600 the height multiplier
    // takes over.
    if (multiplier * kBackgroundHeight < static_cast<float>(Screen::Height())) {
        multiplier = DrawingSettings::HeightMultiplier();
    }
    backgroundTexture->Object().SetLocalScale({multiplier * kBackgroundWidth, multiplier * kBackgroundHeight, 1});
}

void LoadWebGame::ShowLoadingSigns(bool shown) {
    loadingLabel->Object().SetActive(shown);
    loadingRotationSpriteOne->Object().SetActive(shown);
    loadingRotationSpriteTwo->Object().SetActive(shown);
}

void LoadWebGame::OnFrame() {
    // Scaling by the frame time keeps the turn at 6 degrees a second, one full turn a minute, at
    // any frame rate.
    const float turn = kSpinDegreesPerSecond * Time::Delta();
    loadingRotationSpriteOne->Object().Rotate({0, 0, turn});
    loadingRotationSpriteTwo->Object().Rotate({0, 0, -turn});
}

Routine LoadWebGame::Load() {
    co_await GameConstants::waitForQuarterSecond;
    BVUtility::TweenScaleEaseInOut(*LoaderParent, kOpeningSeconds, kOne);
    // The tween is not awaited; these two waits add up to its 0.75 seconds, so the bar starts once
    // the panel has opened.
    co_await GameConstants::waitForHalfSecond;
    co_await GameConstants::waitForQuarterSecond;
    co_await FillLoadingBar(kBarSeconds);

    ShowLoadingSigns(true);
    // This start-up fetches nothing, but the game cannot run without the defaults.
    RegisterRemoteDefaults();
    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground("Demo");
    while (load->progress < 1) co_await NextFrame{};
}

Routine LoadWebGame::FillLoadingBar(float barLoadingTime) {
    for (float elapsed = 0; elapsed < barLoadingTime;) {
        elapsed += Time::Delta();
        // The last frame may overshoot: 6.1 of 6 seconds gives about 1.02, so the bar is set to
        // exactly 1 after the loop. A time of zero skips the loop and its division.
        loadingBar->fillAmount = elapsed / barLoadingTime;
        co_await NextFrame{};
    }
    loadingBar->fillAmount = 1;
}

}  // namespace tandril
