#pragma once

#include <string>

#include "content/ui/art.h"
#include "content/ui/placement.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/particle_effect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

// The pieces every screen is built from. Each function adds one named object
// under `parent`; later ones are drawn in front. A place without a size gets
// the piece's usual one.
//
//     auto [root, panel, body] = AddScreen(parent, "MenuPause", Backdrop::Dim);
//     auto [box, title] = AddDialog(body, "Dialog", "PAUSED", At(0,
//     0).Size(540, 520)); AddIcon(box, "Chest", Icon::ChestClosed, Top(0,
//     -170).Size(160)); menu.ResumeButton = &AddButton(box, "ResumeButton",
//     Role::Main, "RESUME", Bottom(0, 90));
namespace tandril::content::screen_kit {

// The column that screens keep to is this wide, and at least this high.
inline constexpr Vec2 kCanvasSize{640, 1136};
// What the top bar takes of a screen that shows it.
inline constexpr float kTopBarHeight = 96;

namespace Palette {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Ink{0.11f, 0.09f, 0.27f, 1};
inline constexpr Color Pale{0.80f, 0.91f, 1, 1};
inline constexpr Color Gold{1, 0.85f, 0.22f, 1};
inline constexpr Color Orange{1, 0.60f, 0.14f, 1};
inline constexpr Color Red{1, 0.33f, 0.35f, 1};
inline constexpr Color Green{0.47f, 0.91f, 0.22f, 1};
inline constexpr Color Blue{0.25f, 0.74f, 1, 1};
inline constexpr Color Purple{0.76f, 0.42f, 1, 1};
}  // namespace Palette

// Screens

ui::Canvas& AddCanvas(Parent parent, std::string name);
// Makes an object of its own, such as a scene's root, the canvas.
ui::Canvas& MakeCanvas(SceneObject& object);

// What fills the window behind a screen. All but `None` take the touches meant
// for what lies beneath.
enum class Backdrop { None, Dim, Blue, Purple, Teal, Sunset };

struct ScreenParts {
    SceneObject& root;   // stays active; for the screen's component
    SceneObject& panel;  // the whole window, inactive at first; for the screen's `Panel`
    SceneObject& body;   // the centred column within the safe area; for the contents
};
// `parent` must fill the window: the canvas, another screen's `panel`, or a
// group that fills one of those.
ScreenParts AddScreen(Parent parent, std::string name, Backdrop backdrop);

struct DialogParts {
    SceneObject& box;
    ui::Label& title;
};
// A panel that pops in, with its title on a ribbon that takes the top 60 units.
DialogParts AddDialog(Parent parent, std::string name, std::string title, Place place = At(0, 0));

// Surfaces and pictures

// An invisible rectangle to place, move or hide things together.
SceneObject& AddGroup(Parent parent, std::string name, Place place = Fill());

enum class Surface {
    Panel,     // a dialog's body; takes touches
    Card,      // a light raised tile, for an offer or a day; takes a tint well
    CardGold,  // the tile that stands out
    Inset,     // a dark well within a panel
    Pill,      // dark and translucent, for text over the world
    Speech     // a white bubble for a hint
};
ui::Image& AddPanel(Parent parent, std::string name, Surface surface, Place place);
// A title on a ribbon (480 x 100). The label is the ribbon's child and bears
// `name`.
ui::Label& AddRibbon(Parent parent, std::string name, std::string text, Place place);
// A picture that keeps its proportions (96 x 96).
ui::Image& AddIcon(Parent parent, std::string name, SpritePtr sprite, Place place);
// A picture stretched or nine-sliced over its place; plain colour without a
// sprite.
ui::Image& AddImage(Parent parent, std::string name, SpritePtr sprite, Place place, Color tint = Palette::White);

// Text

// White and outlined, but for `Dark`, which is for cards and speech bubbles.
enum class Text {
    Huge,     // 96
    Title,    // 54
    Heading,  // 40
    Body,     // 30
    Small,    // 23
    Dark      // 28
};
// Centred, and shrunk when it would not fit. Without a size it is one line, 560
// wide; given room for more, it wraps.
ui::Label& AddLabel(Parent parent, std::string name, std::string text, Text style, Place place,
                    Color color = Palette::White, ui::Align align = ui::Align::Centre);

// Buttons

enum class Role {
    Main,       // green: the one thing the screen wants pressed
    Secondary,  // blue
    Video,      // purple: an advert will play
    Buy,        // gold: it costs something
    Danger,     // red: no, close, quit
    Accent      // orange
};
// A raised button (300 x 96) with an optional icon before its caption.
ui::Button& AddButton(Parent parent, std::string name, Role role, std::string caption, Place place,
                      SpritePtr icon = nullptr);
ui::Button& AddPriceButton(Parent parent, std::string name, SpritePtr currency, std::string price, Place place);
ui::Button& AddVideoButton(Parent parent, std::string name, std::string caption, Place place);
// A round button (88 x 88); its icon is its first child.
ui::Button& AddRoundButton(Parent parent, std::string name, Role role, SpritePtr icon, Place place);
// A square tile (124 x 124) with a large icon and a caption along its foot, for
// the ways out of a hub.
ui::Button& AddTileButton(Parent parent, std::string name, Role role, SpritePtr icon, std::string caption, Place place);
// The red cross; by default on the corner of a dialog's box.
ui::Button& AddCloseButton(Parent parent, std::string name, Place place = TopRight(-22, -22));
// The blue arrow; by default in the bottom left of a screen's body.
ui::Button& AddBackButton(Parent parent, std::string name, Place place = BottomLeft(72, 76));
// Plain text to press (260 x 60), for links and "no thanks".
ui::Button& AddTextButton(Parent parent, std::string name, std::string caption, Place place);
// Something to press that has no look of its own.
ui::Button& AddTouchArea(Parent parent, std::string name, Place place = Fill());

// The parts of a kit button that game code changes. Given a name, the part's
// object takes it.
ui::Label& CaptionOf(ui::Button& button, std::string name = {});
ui::Image& IconOf(ui::Button& button, std::string name = {});
ui::Image& FaceOf(ui::Button& button);

// Readouts

struct BarParts {
    SceneObject& root;
    ui::Image& fill;  // bears `name`; set its `fillAmount`
};
// A progress bar (360 x 40).
BarParts AddBar(Parent parent, std::string name, Color color, Place place);
// A ring (200 x 200) that fills clockwise from the top.
BarParts AddDial(Parent parent, std::string name, Color color, Place place);

struct ReadoutParts {
    SceneObject& root;
    ui::Label& label;  // bears `name`
};
// A small red count or "!" (44 x 44); by default on its parent's corner.
ReadoutParts AddBadge(Parent parent, std::string name, std::string text, Place place = TopRight(-10, -10));

struct CounterParts {
    SceneObject& root;
    ui::Label& label;  // bears `name`
    ui::Image& icon;
};
// An amount on a dark pill (200 x 52), its icon over the left end.
CounterParts AddCounter(Parent parent, std::string name, SpritePtr icon, Place place);

// A slider (420 x 72).
ui::Slider& AddSlider(Parent parent, std::string name, Place place);
// A list that scrolls up and down. Place its rows with `Top` under its
// `content`.
ui::ScrollView& AddScrollView(Parent parent, std::string name, Place place, float contentHeight);

// Decoration

// Slowly turning rays with a glow (420 x 420), to put behind a reward.
SceneObject& AddRays(Parent parent, std::string name, Place place, Color color = Palette::Gold);
// The tapping hand, its fingertip on the place.
SceneObject& AddTapHint(Parent parent, std::string name, Place place);
// One burst of sparkles for each `Play`; inactive until then. The object's
// scale is its size (300).
ui::ParticleEffect& AddBurst(Parent parent, std::string name, Place place, Color color = Palette::Gold);
// Sparkles that twinkle for as long as the object is active (200).
ui::ParticleEffect& AddSparkles(Parent parent, std::string name, Place place, Color color = Palette::White);

// Movements that run in real time while the object is active. Disabling the
// returned component puts the object back at rest.
enum class Motion {
    PopIn,   // once, each time it is shown
    Pulse,   // breathes
    Bob,     // floats up and down
    Wiggle,  // shakes now and then, for attention
    Spin     // turns slowly
};
Component& Animate(Parent target, Motion motion);

}  // namespace tandril::content::screen_kit
