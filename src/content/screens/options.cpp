/*
 * Builds the settings dialog: three switches of the same make, then the links and the version
 * label. AddSwitch lays out a row and returns its parts, which are copied into the menu's fields
 * along with two sprites for the icon. The button's colour is not set by the menu's wiring but
 * follows from the caption, through SwitchColour.
 */
#include "content/screens/run_screens.h"
#include "content/ui/screen_kit.h"
#include "menus/options_menu.h"

namespace tandril::content {

using namespace screen_kit;

namespace {

// Holds references only, so copies of a Switch still point at the same widgets.
struct Switch {
    ui::Button& button;
    ui::Label& state;
    ui::Image& icon;
};

// Rows go down in steps of 124 and are 112 high, which leaves 12 between them: rows 0, 1 and 2 lie
// at -138, -262 and -386.
Switch AddSwitch(SceneObject& box, int row, std::string caption, std::string buttonName, std::string stateName) {
    ui::Image& well = AddPanel(box, caption, Surface::Inset, Top(0, -138 - 124.0f * row).Size(490, 112));
    // Starts without a sprite; the menu is given one for the muted state and one for the other.
    ui::Image& icon = AddIcon(well, "Icon", nullptr, Left(60, 0).Size(64));
    AddLabel(well, caption + "Name", caption, Text::Body, Left(212, 0).Size(200, 44), Palette::White, ui::Align::Left);
    ui::Button& button = AddButton(well, std::move(buttonName), Role::Main, "ON", Right(-90, -1).Size(150, 80));
    return {button, CaptionOf(button, std::move(stateName)), icon};
}

// Turns a switch's button red while its caption says that it is off.
class SwitchColour : public ui::Element {
public:
    explicit SwitchColour(const Switch& parts) : face_(parts.button.image), state_(parts.state) {}

    // Only the exact text "OFF" turns the button red, and anything else leaves it green. A change
    // to that wording, or a translation of it, has to be made here too.
    void Layout() override { face_->sprite = state_->Text() == "OFF" ? off_ : on_; }

private:
    Ref<ui::Image> face_;
    Ref<ui::Label> state_;
    SpritePtr on_ = Art::ButtonGreen, off_ = Art::ButtonRed;
};

}  // namespace

MenuOptions& BuildOptionsScreen(SceneObject& parent) {
    auto [root, panel, body] = AddScreen(parent, "MenuOptions", Backdrop::Dim);
    auto& menu = root.Add<MenuOptions>();
    menu.Panel = panel;
    SceneObject& box = AddDialog(body, "Dialog", "SETTINGS", At(0, 0).Size(560, 640)).box;
    menu.CloseButton = AddCloseButton(box, "CloseButton");

    const Switch music = AddSwitch(box, 0, "Music", "MusicToggle", "MusicDescription");
    menu.MusicToggle = music.button;
    menu.MusicDescription = music.state;
    menu.music = music.icon;
    menu.musicNonMuted = Icon::Music;
    menu.musicMuted = Icon::MusicOff;

    const Switch sound = AddSwitch(box, 1, "Sound", "SoundToggle", "SoundDescription");
    menu.SoundToggle = sound.button;
    menu.SoundDescription = sound.state;
    menu.sound = sound.icon;
    menu.soundNonMuted = Icon::Sound;
    menu.soundMuted = Icon::SoundOff;

    const Switch vibration = AddSwitch(box, 2, "Vibration", "VibrateToggle", "VibrationDescription");
    menu.VibrateToggle = vibration.button;
    menu.VibrationDescription = vibration.state;
    menu.vibrate = vibration.icon;
    menu.vibrateNonMuted = Icon::Vibration;
    menu.vibrateMuted = Icon::VibrationOff;

    // The element is added to the button's parent, which is the row's inset panel. The list copies
    // the three switches, which is harmless as they are only references.
    for (const Switch& parts : {music, sound, vibration}) parts.button.Object().Parent()->Add<SwitchColour>(parts);

    menu.PrivacyPolicyUI =
        AddButton(box, "PrivacyPolicyUI", Role::Secondary, "PRIVACY", Bottom(-126, 130).Size(236, 76));
    menu.TosUI = AddButton(box, "TosUI", Role::Secondary, "TERMS", Bottom(126, 130).Size(236, 76));
    menu.VersionNumberText = AddLabel(box, "VersionNumberText", "", Text::Small, Bottom(0, 58), Palette::Pale);
    return menu;
}

}  // namespace tandril::content
