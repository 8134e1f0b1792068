#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "menus/menu.h"

namespace tandril {

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// The settings overlay: music, sound and vibration switches, the legal pages and the version. The scene owns it, and
// it keeps no state of its own.
class MenuOptions : public IMenu {
public:
    void Show() override;
    void StartCameraTransition() override;

    void CloseButtonClicked();
    void Music_OnToggle();
    void Sound_OnToggle();
    void Vibration_OnToggle();
    void PrivacyOnClick();
    void TosOnClick();

    static std::string MyEscapeURL(std::string_view url);

    Ref<ui::Button> CloseButton, MusicToggle, VibrateToggle, SoundToggle, PrivacyPolicyUI, TosUI;
    Ref<ui::Label> VersionNumberText, MusicDescription, SoundDescription, VibrationDescription;
    Ref<ui::Image> music, sound, vibrate;
    SpritePtr musicMuted, musicNonMuted, soundMuted, soundNonMuted, vibrateMuted, vibrateNonMuted;

protected:
    void OnFirstFrame() override;

private:
    void Refresh();
};

}  // namespace tandril
