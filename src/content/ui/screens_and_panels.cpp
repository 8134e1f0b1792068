/*
 * Assembles the interface's scene objects: canvases, screens, dialogs, images and labels. AddGroup
 * creates and places a child object. AddImage and AddLabel put one component on such a group,
 * while AddPanel, AddRibbon and AddIcon go through AddImage and then adjust the result. A screen
 * belongs under a canvas, because AddScreen searches its parents for one.
 */
#include "content/ui/screen_kit.h"
#include "engine/render/camera.h"
#include "menus/widgets/screen_fitting.h"

namespace tandril::content::screen_kit {
namespace {

constexpr Color kDimColor = Rgb(0x0E0A2C, 0.72f);
constexpr float kRibbonHeight = 100;

// Both in the order of their enumerations.
constexpr ArtName kBackdrops[] = {{"backdrops/blue"}, {"backdrops/purple"}, {"backdrops/teal"}, {"backdrops/sunset"}};
constexpr ArtName kSurfaces[] = {Art::Panel, Art::Card, Art::CardGold, Art::Inset, Art::Pill, Art::Speech};
// Indexed by the value of Text, so a new style needs its size at the matching position.
constexpr float kFontSizes[] = {96, 54, 40, 30, 23, 28};

void AddBackdrop(SceneObject& panel, Backdrop backdrop) {
    if (backdrop == Backdrop::None) return;
    auto& image = panel.Add<ui::Image>();
    // Set before the Dim branch returns, so a plain dimmed backdrop blocks touches as a picture
    // does.
    image.blocksTouches = true;
    if (backdrop == Backdrop::Dim) {
        image.color = kDimColor;
        return;
    }
    // Blue maps to entry 0, so the picture backdrops must follow it without gaps. None and Dim
    // have already returned.
    image.sprite = kBackdrops[static_cast<int>(backdrop) - static_cast<int>(Backdrop::Blue)];
    image.cropToAspect = true;
}

}  // namespace

ui::Canvas& AddCanvas(Parent parent, std::string name) {
    return MakeCanvas(parent->AddChild(std::move(name)));
}

ui::Canvas& MakeCanvas(SceneObject& object) {
    object.SetLayer(kInterfaceLayer);
    auto& canvas = object.Add<ui::Canvas>();
    canvas.referenceResolution = kCanvasSize;
    canvas.keepReferenceInView = true;
    canvas.FitToScreen();
    object.Add<UIScaleManager>();
    return canvas;
}

ScreenParts AddScreen(Parent parent, std::string name, Backdrop backdrop) {
    SceneObject& root = AddGroup(parent, std::move(name));
    SceneObject& panel = AddGroup(root, "Panel");
    // The screen starts hidden: the root stays active, and whoever shows the screen activates the
    // panel.
    panel.SetActive(false);
    AddBackdrop(panel, backdrop);

    SceneObject& safeArea = AddGroup(panel, "SafeArea");
    // Without a canvas above the root no helper is added, and SafeArea stays a plain group.
    if (auto* canvas = root.GetInParent<ui::Canvas>()) {
        auto& helper = safeArea.Add<CanvasHelper>();
        helper.canvas = canvas;
        helper.safeAreaTransform = ui::RectTransform::Of(safeArea);
    }
    // Centred across and stretched over the full height, with the width fixed at that of the
    // reference canvas.
    const Place column{{0.5f, 0}, {0.5f, 1}, {0, 0}, {kCanvasSize.x, 0}};
    return {root, panel, AddGroup(safeArea, "Body", column)};
}

DialogParts AddDialog(Parent parent, std::string name, std::string title, Place place) {
    ui::Image& box = AddPanel(parent, std::move(name), Surface::Panel, place.OrSize(540, 520));
    Animate(box, Motion::PopIn);
    // Narrow enough to leave the corner to a close button.
    const float width = std::min(box.Rectangle().Size().x - 110, 480.0f);
    // A box 540 wide gets a ribbon of 540 - 110 = 430; from 590 upwards the cap of 480 holds.
    return {box.Object(), AddRibbon(box, "Title", std::move(title), Top(0, -12).Size(width, kRibbonHeight))};
}

SceneObject& AddGroup(Parent parent, std::string name, Place place) {
    SceneObject& object = parent->AddChild(std::move(name));
    PlaceAt(object, place);
    return object;
}

ui::Image& AddPanel(Parent parent, std::string name, Surface surface, Place place) {
    ui::Image& image = AddImage(parent, std::move(name), kSurfaces[static_cast<int>(surface)], place);
    image.blocksTouches = surface == Surface::Panel;
    return image;
}

ui::Label& AddRibbon(Parent parent, std::string name, std::string text, Place place) {
    // The name is copied here because the label takes the original by move further down.
    ui::Image& ribbon = AddImage(parent, name + "Ribbon", Art::Ribbon, place.OrSize(480, kRibbonHeight));
    // One factor scales border, margins and font together: a ribbon 50 high gives k = 0.5, so 22
    // point text with side margins of 25.
    const float k = ribbon.borderScale = ribbon.Rectangle().Size().y / kRibbonHeight;
    ui::Label& label =
        AddLabel(ribbon, std::move(name), std::move(text), Text::Heading, Fill(50 * k, 6 * k, 50 * k, 32 * k));
    label.fontSize = 44 * k;
    label.wrap = false;
    return label;
}

ui::Image& AddIcon(Parent parent, std::string name, SpritePtr sprite, Place place) {
    ui::Image& image = AddImage(parent, std::move(name), std::move(sprite), place.OrSize(96, 96));
    image.preserveAspect = true;
    return image;
}

ui::Image& AddImage(Parent parent, std::string name, SpritePtr sprite, Place place, Color tint) {
    auto& image = AddGroup(parent, std::move(name), place).Add<ui::Image>();
    image.sprite = std::move(sprite);
    image.color = tint;
    return image;
}

ui::Label& AddLabel(Parent parent, std::string name, std::string text, Text style, Place place, Color color,
                    ui::Align align) {
    const float fontSize = kFontSizes[static_cast<int>(style)];
    auto& label = AddGroup(parent, std::move(name), place.OrSize(560, fontSize * 1.2f)).Add<ui::Label>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = color;
    label.align = align;
    if (style == Text::Dark) {
        label.outline = 0;
        // White counts as "no colour chosen" for Dark text and becomes Ink; another colour is
        // kept.
        if (color == Palette::White) label.color = Palette::Ink;
    }
    return label;
}

}  // namespace tandril::content::screen_kit
