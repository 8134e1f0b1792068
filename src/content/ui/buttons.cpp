/*
 * Builds pressable pieces as a face image whose object also carries the `ui::Button`, with the
 * icon and caption as its children. Buttons with a face start in AddFace, then take their measures
 * from the rectangle that results, so a place that stretches works as well as one with a size.
 * Touch areas and text buttons have no face and start from a bare group. Game code later reaches
 * the parts through CaptionOf, IconOf and FaceOf, which rely on how the pieces were put together
 * here.
 */
#include <stdexcept>

#include "content/ui/screen_kit.h"

namespace tandril::content::screen_kit {
namespace {

// The table below is indexed by the number of a Role, so its rows must keep the order of that
// enum. A new role needs a row of its own, or the lookup runs past the end.
struct Faces {
    ArtName oblong, round;
};

// By role.
constexpr Faces kFaces[] = {
    {Art::ButtonGreen, Art::RoundGreen}, {Art::ButtonBlue, Art::RoundBlue}, {Art::ButtonPurple, Art::RoundPurple},
    {Art::ButtonGold, Art::RoundGold},   {Art::ButtonRed, Art::RoundRed},   {Art::ButtonOrange, Art::RoundOrange},
};

// A face is drawn this high, and the middle of its top lies this far above its own, because of the lip beneath.
constexpr float kFaceHeight = 96;
// Meant for the usual height and scaled with the face: a button 48 high lifts its contents by 3.
constexpr float kLift = 6;

// Keeps a button's icon and caption together in its middle, whatever the caption says and whether or not the icon
// shows.
class CaptionRow : public ui::Element {
public:
    CaptionRow(ui::Image& icon, ui::Label& caption, float margin) : icon_(icon), caption_(caption), margin_(margin) {}

    // Example: a button 300 wide with margin 18, an icon 57.6 wide and text 100 wide. The lead is
    // 69.12, so the caption is centred at 34.56 and its text spans -15.44 to 84.56. The icon is
    // centred at -55.76 and begins at -84.56, which leaves the pair even about the middle.
    void Layout() override {
        const bool hasText = caption_->Object().ActiveSelf() && !caption_->Text().empty();
        const float iconWidth = icon_->Object().ActiveSelf() ? icon_->Rectangle().Size().x : 0;
        // The extra fifth is the gap between icon and text. Without text there is no gap, and the
        // icon's position below comes out as 0; without an icon the lead is 0 and the caption is
        // centred.
        const float lead = iconWidth * (hasText ? 1.2f : 1);

        ui::RectTransform& caption = caption_->Rectangle();
        const float y = caption.AnchoredPosition().y;
        // The width is set before TextSize is read, since a caption shrinks text that does not
        // fit. The size delta is the size itself here because AddButton anchors the caption to a
        // single point.
        caption.SetSizeDelta({Rectangle().Size().x - 2 * margin_ - lead, caption.Size().y});
        caption.SetAnchoredPosition({lead / 2, y});
        const float textWidth = hasText ? caption_->TextSize().x : 0;
        icon_->Rectangle().SetAnchoredPosition({(iconWidth - lead - textWidth) / 2, y});
    }

private:
    Ref<ui::Image> icon_;
    Ref<ui::Label> caption_;
    float margin_;
};

ui::Button& AddFace(Parent parent, std::string name, SpritePtr face, Place place) {
    ui::Image& image = AddImage(parent, std::move(name), std::move(face), place);
    auto& button = image.Object().Add<ui::Button>();
    button.image = image;
    return button;
}

// Parts are found by kind and not by name, since their names change.
template <typename Part>
Part& PartOf(ui::Button& button, const std::string& name) {
    // Only direct children are searched, so the face, an Image on the button's own object, is
    // never taken for the icon. The first match wins, and an empty name leaves the part's name
    // alone.
    for (SceneObject* child : button.Object().Children()) {
        if (Part* part = child->Get<Part>()) {
            if (!name.empty()) child->SetName(name);
            return *part;
        }
    }
    // Reached by asking for the icon of a button built without one, or for the caption of a round
    // button.
    throw std::logic_error("The button " + button.Object().Name() + " was built without that part");
}

}  // namespace

ui::Button& AddButton(Parent parent, std::string name, Role role, std::string caption, Place place, SpritePtr icon) {
    // The name is copied, not moved, because the caption's name is made from it further down.
    ui::Button& button = AddFace(parent, name, kFaces[static_cast<int>(role)].oblong, place.OrSize(300, kFaceHeight));
    const Vec2 size = button.Rectangle().Size();
    // A button 48 high gets 0.5. One 192 high would get 2 but is held at 1.2, so its borders,
    // margin and lift stop growing while icon and text still follow the height.
    const float scale = button.image->borderScale = std::min(size.y / kFaceHeight, 1.2f);
    const Place middle = At(0, kLift * scale);
    const float margin = 18 * scale;

    ui::Image* image = icon ? &AddIcon(button, "Icon", std::move(icon), middle.Size(size.y * 0.6f)) : nullptr;
    ui::Label& label = AddLabel(button, name + "Caption", std::move(caption), Text::Heading,
                                middle.Size(size.x - 2 * margin, size.y * 0.66f));
    label.fontSize = size.y * 0.42f;
    // The row is needed only to balance an icon against the text; a caption alone is already
    // centred by its place.
    if (image) button.Object().Add<CaptionRow>(*image, label, margin);
    return button;
}

ui::Button& AddPriceButton(Parent parent, std::string name, SpritePtr currency, std::string price, Place place) {
    return AddButton(parent, std::move(name), Role::Buy, std::move(price), place, std::move(currency));
}

ui::Button& AddVideoButton(Parent parent, std::string name, std::string caption, Place place) {
    return AddButton(parent, std::move(name), Role::Video, std::move(caption), place, Icon::Video);
}

ui::Button& AddRoundButton(Parent parent, std::string name, Role role, SpritePtr icon, Place place) {
    ui::Button& button = AddFace(parent, std::move(name), kFaces[static_cast<int>(role)].round, place.OrSize(88, 88));
    // Only the height counts: at 88 the icon is about 51 wide and sits 4.4 above the middle.
    const float side = button.Rectangle().Size().y;
    AddIcon(button, "Icon", std::move(icon), At(0, side * 0.05f).Size(side * 0.58f));
    return button;
}

ui::Button& AddTileButton(Parent parent, std::string name, Role role, SpritePtr icon, std::string caption,
                          Place place) {
    ui::Button& button = AddFace(parent, name, kFaces[static_cast<int>(role)].oblong, place.OrSize(124, 124));
    const Vec2 size = button.Rectangle().Size();
    button.image->borderScale = std::min(size.y / 130, 1.0f);
    // The icon moves up to make room for a caption. This is settled once from the caption given,
    // while the label is added even when empty, so CaptionOf still finds it.
    const float iconY = size.y * (caption.empty() ? 0.05f : 0.15f);
    AddIcon(button, "Icon", std::move(icon), At(0, iconY).Size(std::min(size.x, size.y) * 0.7f));
    ui::Label& label = AddLabel(button, name + "Caption", std::move(caption), Text::Small,
                                Bottom(0, size.y * 0.24f).Size(size.x - 10, size.y * 0.22f));
    label.fontSize = size.y * 0.18f;
    label.outline = 0.12f;
    return button;
}

ui::Button& AddCloseButton(Parent parent, std::string name, Place place) {
    // The size must be filled in here: AddRoundButton would otherwise apply its own 88, but it
    // leaves a place that has a size untouched.
    return AddRoundButton(parent, std::move(name), Role::Danger, Icon::Cross, place.OrSize(78, 78));
}

ui::Button& AddBackButton(Parent parent, std::string name, Place place) {
    return AddRoundButton(parent, std::move(name), Role::Secondary, Icon::Back, place.OrSize(100, 100));
}

ui::Button& AddTextButton(Parent parent, std::string name, std::string caption, Place place) {
    ui::Button& button = AddTouchArea(parent, name, place.OrSize(260, 60));
    AddLabel(button, name + "Caption", std::move(caption), Text::Body, Fill(), Palette::Pale).fontSize = 27;
    return button;
}

ui::Button& AddTouchArea(Parent parent, std::string name, Place place) {
    return AddGroup(parent, std::move(name), place).Add<ui::Button>();
}

ui::Label& CaptionOf(ui::Button& button, std::string name) {
    return PartOf<ui::Label>(button, name);
}
ui::Image& IconOf(ui::Button& button, std::string name) {
    return PartOf<ui::Image>(button, name);
}
// For buttons made through AddFace, which sets `image`; AddTouchArea sets none.
ui::Image& FaceOf(ui::Button& button) {
    return *button.image;
}

}  // namespace tandril::content::screen_kit
