/*
 * Builds the pieces that show or set an amount. Each readout adds its background first, then
 * derives borders, margins and font size from that background's real height, so it scales as a
 * whole. The returned parts refer to the live objects, and `name` goes to the part that game code
 * changes, not to the background. The slider and the scroll view instead hand their inner
 * rectangles to the component that moves them.
 */
#include "content/ui/screen_kit.h"

namespace tandril::content::screen_kit {
namespace {

constexpr float kTrackHeight = 40;

// Returns its height as a share of the usual one.
float RoundEnds(ui::Image& track) {
    // A track 20 high gets 0.5, so its round ends shrink with it.
    return track.borderScale = track.Rectangle().Size().y / kTrackHeight;
}

}  // namespace

BarParts AddBar(Parent parent, std::string name, Color color, Place place) {
    ui::Image& track = AddImage(parent, name + "Track", Art::BarTrack, place.OrSize(360, kTrackHeight));
    const float scale = RoundEnds(track);
    // The margin leaves a rim of track around the fill: 5 on each side at the usual height, for a
    // fill 30 high.
    ui::Image& fill = AddImage(track, std::move(name), Art::BarFill, Fill(5 * scale), color);
    fill.borderScale = scale;
    fill.fillMethod = ui::FillMethod::Horizontal;
    return {track.Object(), fill};
}

BarParts AddDial(Parent parent, std::string name, Color color, Place place) {
    ui::Image& face = AddImage(parent, name + "Track", Art::Disc, place.OrSize(200, 200), Palette::Ink);
    const Place ring = Fill(face.Rectangle().Size().y * 0.03f);
    // The faint groove shares the fill's place and is added before it, so it shows only where the
    // ring is not yet filled.
    AddImage(face, "Groove", Art::Ring, ring, Palette::Pale.WithAlpha(0.18f));
    ui::Image& fill = AddImage(face, std::move(name), Art::Ring, ring, color);
    fill.fillMethod = ui::FillMethod::Radial;
    return {face.Object(), fill};
}

ReadoutParts AddBadge(Parent parent, std::string name, std::string text, Place place) {
    ui::Image& badge = AddImage(parent, name + "Badge", Art::Badge, place.OrSize(44, 44));
    const float height = badge.Rectangle().Size().y;
    // At the usual 44 the border is unscaled, the text is about 25 high and its margin about 6.
    badge.borderScale = height / 44;
    ui::Label& label = AddLabel(badge, std::move(name), std::move(text), Text::Small, Fill(height * 0.14f));
    label.fontSize = height * 0.56f;
    label.outline = 0;
    return {badge.Object(), label};
}

CounterParts AddCounter(Parent parent, std::string name, SpritePtr icon, Place place) {
    ui::Image& pill = AddPanel(parent, name + "Counter", Surface::Pill, place.OrSize(200, 52));
    const float height = pill.Rectangle().Size().y;
    pill.borderScale = height / 54;
    // At height 52 the icon is 62.4 wide and centred 18.72 from the left edge, so it juts out by
    // about 12.5. Its right edge lies at 49.92, just short of the label, which starts at 52.
    ui::Image& image = AddIcon(pill, "Icon", std::move(icon), Left(height * 0.36f, 0).Size(height * 1.2f));
    ui::Label& label = AddLabel(pill, std::move(name), "0", Text::Body, Fill(height, 2, height * 0.3f, 2));
    label.fontSize = height * 0.6f;
    label.wrap = false;
    return {pill.Object(), label, image};
}

ui::Slider& AddSlider(Parent parent, std::string name, Place place) {
    auto& slider = AddGroup(parent, std::move(name), place.OrSize(420, 72)).Add<ui::Slider>();
    const float knob = slider.Rectangle().Size().y;
    // These margins keep the track 34 high whatever the knob's size; a knob of 72 gives 19 above
    // and below.
    RoundEnds(AddImage(slider, "Track", Art::BarTrack, Fill(6, knob / 2 - 17, 6, knob / 2 - 17)));

    // Half a knob shorter at each end, so that a handle centred on either end of the travel stays
    // within the slider.
    SceneObject& travel = AddGroup(slider, "Travel", Fill(knob / 2, 0, knob / 2, 0));
    // The negative left margin carries the fill back past the travel, to 10 from the slider's edge
    // and so 4 inside the track. Its height of 26 leaves the same 4 above and below.
    const Place filled = Fill(10 - knob / 2, knob / 2 - 13, 0, knob / 2 - 13);
    slider.fill = AddImage(travel, "Fill", Art::BarFill, filled, Palette::Green).Rectangle();
    slider.handle = AddIcon(travel, "Handle", Art::RoundGold, Left(0, -2).Size(knob)).Rectangle();
    return slider;
}

ui::ScrollView& AddScrollView(Parent parent, std::string name, Place place, float contentHeight) {
    auto& view = AddGroup(parent, std::move(name), place).Add<ui::ScrollView>();
    // Anchored along the view's top edge: the width follows the view and only the height is fixed.
    view.content = ui::RectTransform::Of(AddGroup(view, "Content", {{0, 1}, {1, 1}, {0, 0}, {0, contentHeight}}));
    // With the pivot on the top edge, a change of height extends the content downwards and leaves
    // rows placed with `Top` where they are.
    view.content->SetPivot({0.5f, 1});
    return view;
}

}  // namespace tandril::content::screen_kit
