/*
 * Submits the interface's controls as ImGui items with invisible labels, paints their texts
 * itself, and records what was shown so that Pass can report it. A laid-out control first asks
 * NextPlace for its width and then takes ImGui's cursor; a placed one goes through OnScreen
 * instead. Painting, recording and click tests read the rectangle of ImGui's last item, so no
 * other item may be submitted in between. Colour, fonts, groups and the recorded lists are shared
 * through Context, whose InPass throws outside a pass.
 */
#include <fmt/format.h>

#include "engine/immediate/context.h"

namespace tandril::gui {
namespace {

constexpr Vec2 kOutlineOffsets[] = {{1, 1}, {-1, -1}, {-1, 1}, {1, -1}};

// The enum value is the index, so Font and the list built in Context's constructor must keep the
// same order. A value beyond the list throws.
ImFont& FontOf(const Style& style) {
    return *Context::InPass().fonts.at(static_cast<std::size_t>(style.font));
}

Vec2 Measure(std::string_view text, const Style& style, float wrapWidth) {
    const ImFont& font = FontOf(style);
    return FromIm(font.CalcTextSizeA(font.FontSize, FLT_MAX, wrapWidth, text.begin(), text.end()));
}

Rect LastItemRect() {
    return Rect::FromCorners(FromIm(ImGui::GetItemRectMin()), FromIm(ImGui::GetItemRectMax()));
}

// Stores only the part inside the window's clip rectangle: an item from y 190 to 214 in a list
// that ends at 200 is kept as 190 to 200, and one wholly outside is dropped. The root window is
// stored, not a scroll view's child window, because FrontWindowAt returns only root windows.
void Record(std::vector<Shown>& list, Rect rect, std::string_view name, std::string_view text = {}) {
    const ImGuiWindow& window = *ImGui::GetCurrentWindowRead();
    const Rect inSight = Rect::FromCorners(glm::max(rect.Min(), FromIm(window.ClipRect.Min)),
                                           glm::min(rect.Max(), FromIm(window.ClipRect.Max)));
    if (inSight.width > 0 && inSight.height > 0) {
        list.push_back({std::string(name), std::string(text), inSight, window.RootWindow});
    }
}

void RecordControl(std::string_view name) {
    Record(Context::InPass().controls, LastItemRect(), name);
}

// Centred in the rectangle's height. A wrap width of 0 keeps the text on one line.
void PaintText(Rect rect, std::string_view text, const Style& style, float wrapWidth) {
    if (text.empty() || !ImGui::IsRectVisible(ToIm(rect.Min()), ToIm(rect.Max()))) return;
    const Vec2 spare = rect.Size() - Measure(text, style, wrapWidth);
    const Vec2 corner = glm::round(rect.Min() + spare * Vec2(style.align == Align::Center ? 0.5f : 0, 0.5f));
    const ImFont& font = FontOf(style);
    const auto paint = [&](Vec2 offset, Color color) {
        ImGui::GetWindowDrawList()->AddText(&font, font.FontSize, ToIm(corner + offset), Packed(color), text.begin(),
                                            text.end(), wrapWidth);
    };
    const Color color = style.textColor * Context::InPass().color;
    // The alpha follows the tinted text, so an outline or shadow fades along with it.
    const Color dark = Color::kBlack.WithAlpha(color.a * 0.6f);
    if (style.effect == TextEffect::Outline) {
        for (const Vec2& offset : kOutlineOffsets) paint(offset, dark);
    }
    if (style.effect == TextEffect::Shadow) paint({1, 1}, dark);
    paint({0, 0}, color);
}

// Texts are painted by us and never given to ImGui, to which "##" in a designer's name would mean something.
std::string NextId(std::string_view kind) {
    // The number counts controls within the window, so a control keeps its ImGui identity, and
    // with it a press or edit in progress, only while the same number of controls comes before it.
    // A button that is third gets "##button 3".
    return fmt::format("##{} {}", kind, NextControlId());
}

bool ButtonAtCursor(Vec2 size, std::string_view text, Style style) {
    // ImGui takes a zero size as "fit the label" and a negative one as "reach toward the edge",
    // hence the minimum of 1.
    const bool clicked = ImGui::Button(NextId("button").c_str(), ToIm(glm::max(size, Vec2(1))));
    style.align = Align::Center;
    PaintText(LastItemRect(), text, style, 0);
    RecordControl(text);
    return clicked;
}

// Draws a control at a rectangle and leaves the layout where it was.
template <typename Draw>
auto Placed(Rect rect, Draw draw) {
    const Vec2 corner = OnScreen(rect).Min();
    const ImVec2 cursor = ImGui::GetCursorScreenPos();
    ImGui::SetCursorScreenPos(ToIm(corner));
    const auto result = draw();
    ImGui::SetCursorScreenPos(cursor);
    return result;
}

// Runs when InputText has changed text to store. Resizing can move the string's memory, so Buf
// must point at the new block before ImGui writes to it.
int GrowText(ImGuiInputTextCallbackData* data) {
    auto& text = *static_cast<std::string*>(data->UserData);
    text.resize(data->BufTextLen);
    data->Buf = text.data();
    return 0;
}

}  // namespace

void SetColor(Color color) {
    Context::InPass().color = color;
}

Vec2 MousePosition() {
    Context::InPass();
    return FromIm(ImGui::GetIO().MousePos);
}

void Label(Rect rect, std::string_view text, const Style& style) {
    PaintText(OnScreen(rect), text, style, rect.width);
    Record(Context::InPass().labels, OnScreen(rect), text, text);
}

bool Button(Rect rect, std::string_view text, const Style& style) {
    return Placed(rect, [&] { return ButtonAtCursor(rect.Size(), text, style); });
}

void DrawTexture(Rect rect, TexturePtr texture) {
    if (!texture) return;
    Context& context = Context::InPass();
    const Rect place = OnScreen(rect);
    ImGui::GetWindowDrawList()->AddImage(texture.get(), ToIm(place.Min()), ToIm(place.Max()), {0, 0}, {1, 1},
                                         Packed(context.color));
    // The draw list holds only a bare pointer, which Pass::Draw still needs after OnGui has
    // returned. This reference keeps the texture alive until the next pass clears the list.
    context.pictures.push_back(std::move(texture));
}

float HorizontalScrollbar(Rect rect, std::string_view name, float value, float thumbSize, float low, float high) {
    return Placed(rect, [&] {
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {0, (rect.height - ImGui::GetFontSize()) / 2});
        // With a width of 200, a range of 0 to 100 and a thumb of 25, the grab is 50 pixels wide
        // and the slider runs from 0 to 75.
        ImGui::PushStyleVar(ImGuiStyleVar_GrabMinSize, rect.width * thumbSize / (high - low));
        ImGui::SetNextItemWidth(rect.width);
        ImGui::SliderFloat(NextId("bar").c_str(), &value, low, high - thumbSize, "",
                           ImGuiSliderFlags_NoInput | ImGuiSliderFlags_NoRoundToFormat);
        ImGui::PopStyleVar(2);
        RecordControl(name);
        // ImGui leaves a value outside the range alone until the user drags, so the caller's value
        // is brought into range here.
        return Clamp(value, low, high - thumbSize);
    });
}

void Label(std::string_view text, const Style& style, float width) {
    Context& context = Context::InPass();
    const float room = NextPlace(width);
    const Group& group = context.groups.back();
    Vec2 size = Measure(text, style, room);
    // Otherwise the label keeps its measured width, and the next control in a row follows right
    // after the text.
    if (width != kAutoWidth || group.columnWidth > 0) size.x = room;
    if (group.isRow) size.y = std::max(size.y, kControlHeight);
    ImGui::Dummy(ToIm(glm::ceil(size)));
    PaintText(LastItemRect(), text, style, room);
    Record(context.labels, LastItemRect(), text, text);
    context.lastLabel = text;
}

bool Button(std::string_view text, const Style& style, float width) {
    return ButtonAtCursor({NextPlace(width), kControlHeight}, text, style);
}

bool Toggle(bool on, std::string_view text, std::string_view name) {
    const Row row;
    // Called only to count the box as the row's first member; without it the label would go below
    // the box.
    NextPlace(kAutoWidth);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1);
    ImGui::Checkbox(NextId("toggle").c_str(), &on);
    ImGui::PopStyleVar();
    RecordControl(name.empty() ? text : name);
    if (text.empty()) return on;
    Label(text);
    // Checkbox has already flipped `on` if the box was clicked; a click on the text, the last item
    // here, flips it as well. The result is computed before Row's destructor ends the group, which
    // would replace the last item.
    return ImGui::IsItemClicked() ? !on : on;
}

bool TextField(std::string_view name, std::string& text, float width) {
    ImGui::SetNextItemWidth(NextPlace(width));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1);
    ImGui::InputText(NextId(name).c_str(), text.data(), text.capacity() + 1,
                     ImGuiInputTextFlags_AutoSelectAll | ImGuiInputTextFlags_CallbackResize, GrowText, &text);
    ImGui::PopStyleVar();
    RecordControl(name);
    Record(Context::InPass().labels, LastItemRect(), fmt::format("field:{}", name), text);
    return ImGui::IsItemActive();
}

bool SelectionGrid(int& selected, std::span<const std::string_view> items, const Style& style) {
    const float width = NextPlace(kAutoWidth);
    // Fixed for the pass. If the comparison followed `selected`, a click above the lit button
    // would leave none lit until the next pass.
    const int lit = selected;
    bool clicked = false;
    ImGui::BeginGroup();
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 1});
    for (int index = 0; index < std::ssize(items); ++index) {
        ImGui::PushStyleColor(ImGuiCol_Button, ToIm(index == lit ? kAccentColor : kHeaderColor));
        if (ButtonAtCursor({width, kControlHeight}, items[index], style)) {
            selected = index;
            clicked = true;
        }
        ImGui::PopStyleColor();
    }
    ImGui::PopStyleVar();
    ImGui::EndGroup();
    return clicked;
}

// Has to follow a laid-out Label directly, since it reuses that item's rectangle and text. The
// line reaches to the group's right edge, however short the label is.
int MouseDownsOnLastLabel(bool highlighted) {
    Context& context = Context::InPass();
    const Rect label = LastItemRect();
    const Rect line = Rect::FromCorners(label.Min() - Vec2(kGap / 2, 0), {context.groups.back().right, label.Max().y});
    Record(context.controls, line, context.lastLabel);
    // A click in the gap between two lines goes to the nearer one.
    const Vec2 reach(0, kGap / 2);
    const bool hovered = ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) &&
                         ImGui::IsMouseHoveringRect(ToIm(line.Min() - reach), ToIm(line.Max() + reach));
    if (highlighted || hovered) {
        const Color tint = highlighted ? kAccentColor.WithAlpha(0.3f) : Color::kWhite.WithAlpha(0.07f);
        ImGui::GetWindowDrawList()->AddRectFilled(ToIm(line.Min()), ToIm(line.Max()), Packed(tint), kRounding);
    }
    return hovered ? ImGui::IsMouseClicked(0) + ImGui::IsMouseClicked(1) + ImGui::IsMouseClicked(2) : 0;
}

bool MouseReleasedOnNothing() {
    // The flag is taken in Pass::Run before the controls run, because a control gives up the mouse
    // while it handles this same release.
    return !Context::InPass().mouseWasHeldByControl && ImGui::IsMouseReleased(0);
}

}  // namespace tandril::gui
