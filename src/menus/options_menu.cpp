/*
 * Connects the settings buttons to the stored audio and vibration preferences and redraws the
 * labels and icons from them. Each toggle follows the same path: play the click, flip the
 * preference where it is kept, then call `Refresh`. `AudioManager` and `PlayerData` hold the
 * values, so the widgets only mirror them and a handler that skipped `Refresh` would leave the
 * screen out of date.
 */
#include "menus/options_menu.h"

#include "engine/audio/audio_source.h"
#include "engine/host/application.h"
#include "engine/net/url.h"
#include "engine/scene/scene_object.h"
#include "engine/services/analytics.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/extensions/helpers.h"
#include "menus/menu_manager.h"
#include "menus/publisher_pages.h"
#include "platform/android/vibrator.h"
#include "player/camera/cutscene_camera_transform.h"
#include "progression/record/player_data.h"
#include "track/audio/audio_manager.h"
#include "track/audio/game_audio.h"
#include "track/world/run_controller.h"

namespace tandril {
namespace {

constexpr float kSampleVibrationSeconds = 0.25f;

}  // namespace

void MenuOptions::OnFirstFrame() {
    // The music is muted through this same volume, so a stored mute must not be undone here.
    AudioSource* musicSource = AudioManager::MusicSource();
    if (musicSource && !AudioManager::MusicMuted) musicSource->SetVolume(PlayerData::Music());

    CloseButton->onClick.Subscribe(this, &MenuOptions::CloseButtonClicked);
    MusicToggle->onClick.Subscribe(this, &MenuOptions::Music_OnToggle);
    SoundToggle->onClick.Subscribe(this, &MenuOptions::Sound_OnToggle);
    VibrateToggle->onClick.Subscribe(this, &MenuOptions::Vibration_OnToggle);
    PrivacyPolicyUI->onClick.Subscribe(this, &MenuOptions::PrivacyOnClick);
    TosUI->onClick.Subscribe(this, &MenuOptions::TosOnClick);
    Refresh();
}

// The preferences may have changed since the last showing, so the widgets are read afresh.
void MenuOptions::Show() {
    IMenu::Show();
    Refresh();
}

void MenuOptions::Refresh() {
    // This flag means allowed while the two audio flags mean muted, so the tests run in opposite
    // directions: true gives "ON" here and "OFF" for music and sound.
    const bool vibrates = PlayerData::VibrationsAllowed();
    MusicDescription->SetText(AudioManager::MusicMuted ? "OFF" : "ON");
    SoundDescription->SetText(AudioManager::SFXMuted ? "OFF" : "ON");
    VibrationDescription->SetText(vibrates ? "ON" : "OFF");
    music->sprite = AudioManager::MusicMuted ? musicMuted : musicNonMuted;
    sound->sprite = AudioManager::SFXMuted ? soundMuted : soundNonMuted;
    vibrate->sprite = vibrates ? vibrateNonMuted : vibrateMuted;
    VersionNumberText->SetText(fmt::format("v: {}", Application::Version()));
}

void MenuOptions::StartCameraTransition() {
    csDrossel::Instance->ApplyCameraTransform(CutsceneCameraTransform::HLM2_OPTIONS);
}

void MenuOptions::CloseButtonClicked() {
    GameAudioController::PlayMenuBack();
    // The close may be put off until an interstitial has ended. The callback captures nothing and
    // looks the manager up when it runs, so it holds no pointer to this menu.
    NMenuManager::Manager->ShowBackAd([] { NMenuManager::Manager->HideSettingsMenu(); });
}

void MenuOptions::Music_OnToggle() {
    GameAudioController::PlayMenuForward();
    AudioManager::Manager->MuteMusic(!AudioManager::MusicMuted);
    // The flag is read again after the change, so the event is logged when music goes off and not
    // when it comes back.
    if (AudioManager::MusicMuted) Analytics::LogEvent("Music_Off");
    Refresh();
}

void MenuOptions::Sound_OnToggle() {
    // Asked for before the switch flips, so the click that turns effects off is still requested
    // under the old setting.
    GameAudioController::PlayMenuForward();
    AudioManager::Manager->MuteSFX(!AudioManager::SFXMuted);
    if (AudioManager::SFXMuted) Analytics::LogEvent("SFX_Off");
    // The run's obstacles are told separately, with the new value; the order matters because the
    // flag is read after `MuteSFX`.
    csDrossel::Instance->MuteObstacles(AudioManager::SFXMuted);
    Refresh();
}

void MenuOptions::Vibration_OnToggle() {
    GameAudioController::PlayMenuForward();
    PlayerData::SetVibrationsAllowed(!PlayerData::VibrationsAllowed());
    // A short sample confirms the switch when vibration has just been turned on; turning it off
    // stays still.
    if (PlayerData::VibrationsAllowed()) MKVibrator::Vibrate(kSampleVibrationSeconds);
    Refresh();
}

void MenuOptions::PrivacyOnClick() {
    OpenPublisherPage("/privacy/", "Privacy Policy");
}

void MenuOptions::TosOnClick() {
    OpenPublisherPage("/tos/", "Terms of Service");
}

// The way into this overlay from a settings button; `CloseButtonClicked` is the way out.
void Moskel::MKHelpers::SettingsButtonOnClick() {
    GameAudioController::PlayMenuForward();
    Analytics::LogEvent("Settings");
    NMenuManager::Manager->DisplaySettingsMenu();
}

std::string MenuOptions::MyEscapeURL(std::string_view url) {
    // This escape already writes a blank as "%20", and leaves no "+" behind.
    return Url::Escape(url);
}

}  // namespace tandril
