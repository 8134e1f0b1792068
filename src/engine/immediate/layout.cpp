/*
 * Decides where controls go, using ImGui windows for panels and a stack of Groups for the space
 * inside them. Each scope's constructor opens its ImGui window, child or group and pushes a Group;
 * its destructor closes the one and pops the other, so scopes must end in reverse order. NextPlace
 * and OnScreen read the innermost Group, for laid-out and placed controls respectively. PushColumn
 * also restarts the control numbers from which ImGui ids are made.
 */
#include <fmt/format.h>

#include "engine/host/screen.h"
#include "engine/immediate/context.h"

namespace tandril::gui {
namespace {

constexpr float kTitleHeight = 30;
constexpr Color kListColor = Rgb(0x191c24);
constexpr ImGuiWindowFlags kPanelFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                         ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoFocusOnAppearing;

std::vector<Group>& Groups() {
    return Context::InPass().groups;
}

void BeginPanel(const std::string& name, Rect rect, ImGuiWindowFlags flags) {
    ImGui::SetNextWindowPos(ToIm(rect.Min()));
    ImGui::SetNextWindowSize(ToIm(rect.Size()));
    ImGui::Begin(name.c_str(), nullptr, kPanelFlags | flags);
}

// ImGui owns the position, so that the wheel and the bar work; the caller's holds only when the caller has changed it.
void BeginScrolling(Vec2 size, Vec2& scroll, ImGuiWindowFlags flags) {
    const ImGuiID id = ImGui::GetID(fmt::format("scroll {}", NextControlId()).c_str());
    // Fetched before BeginChild, after which the current storage would be the child's. The slots
    // at id and id + 1 hold x and y as last reported to the caller.
    ImGuiStorage& storage = *ImGui::GetStateStorage();
    // If the caller still holds the stored 40, ImGui's own scrolling stands; if it has set 0
    // meanwhile, the two differ and 0 is imposed.
    if (scroll != Vec2(storage.GetFloat(id), storage.GetFloat(id + 1))) ImGui::SetNextWindowScroll(ToIm(scroll));
    ImGui::BeginChild(id, ToIm(glm::max(size, Vec2(1))), false, flags);
    scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    storage.SetFloat(id, scroll.x);
    storage.SetFloat(id + 1, scroll.y);
    PushColumn(ImGui::GetWindowPos().y + size.y);
}

}  // namespace

void PushColumn(float bottom) {
    const ImGuiWindow& window = *ImGui::GetCurrentWindowRead();
    // Subtracting the scroll makes placed controls move with the contents: in a window at y 100
    // scrolled by 30, a control placed at y 20 appears at 90.
    Groups().push_back({.origin = FromIm(window.Pos) - FromIm(window.Scroll),
                        .right = ImGui::GetCursorScreenPos().x + ImGui::GetContentRegionAvail().x,
                        .bottom = bottom - kPadding});
    // Restarting at every opening gives the same controls the same numbers in each pass. It also
    // means that opening one window twice in a pass would repeat ids.
    ImGui::GetStateStorage()->SetInt(window.ID, 0);
}

int NextControlId() {
    return ++*ImGui::GetStateStorage()->GetIntRef(ImGui::GetCurrentWindowRead()->ID);
}

// Call it once for each laid-out control, just before its item: in a row it counts the member and,
// from the second on, moves the cursor beside the previous one. An explicit width is returned as
// it is.
float NextPlace(float width) {
    Group& group = Groups().back();
    if (group.isRow && group.members++ > 0) ImGui::SameLine();
    if (width != kAutoWidth) return width;
    return group.columnWidth > 0 ? group.columnWidth : std::max(group.right - ImGui::GetCursorScreenPos().x, 1.0f);
}

Rect OnScreen(Rect placed) {
    const Vec2 origin = Groups().back().origin;
    return {placed.x + origin.x, placed.y + origin.y, placed.width, placed.height};
}

void Space(float pixels) {
    NextPlace(kAutoWidth);
    // The gap that follows every control counts toward it.
    const float size = std::max(pixels - kGap, 0.0f);
    ImGui::Dummy(Groups().back().isRow ? ImVec2(size, 0) : ImVec2(0, size));
}

void SpaceUntilLast(float pixels) {
    NextPlace(kAutoWidth);
    const ImVec2 cursor = ImGui::GetCursorScreenPos();
    // The next control adds its gap after this one.
    ImGui::SetCursorScreenPos({std::max(Groups().back().right - pixels, cursor.x) - kGap, cursor.y});
    // SameLine continues from the last item, not from the cursor, so an empty item is needed to
    // make the new position count.
    ImGui::Dummy({0, 0});
}

Row::Row(int columns) {
    const float width = NextPlace(kAutoWidth);
    Group row = Groups().back();
    row.isRow = true;
    row.members = 0;
    row.right = ImGui::GetCursorScreenPos().x + width;
    // The last column has no gap after it, so one gap is added before dividing: a width of 300
    // with 3 columns and a gap of 3 gives 101 - 3 = 98 each.
    row.columnWidth = columns > 0 ? std::floor((width + kGap) / static_cast<float>(columns)) - kGap : 0;
    Groups().push_back(row);
    ImGui::BeginGroup();
}

Row::~Row() {
    ImGui::EndGroup();
    Groups().pop_back();
}

Area::Area(std::string_view name, Rect rect, Backdrop backdrop) {
    Context::InPass();
    const bool header = backdrop == Backdrop::Header;
    ImGui::PushStyleColor(ImGuiCol_WindowBg, header ? ToIm(kHeaderColor) : ImGui::GetStyleColorVec4(ImGuiCol_WindowBg));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding,
                        {kPadding, header ? (rect.height - kControlHeight) / 2 : kPadding});
    BeginPanel(fmt::format("area {}", name), rect,
               ImGuiWindowFlags_NoBringToFrontOnFocus |
                   (backdrop == Backdrop::Clear ? ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoInputs : 0));
    ImGui::PopStyleVar();
    ImGui::PopStyleColor();
    PushColumn(rect.Max().y);
}

Area::~Area() {
    ImGui::End();
    Groups().pop_back();
}

ScrollView::ScrollView(Vec2& scroll, float spaceBelow) {
    const float width = NextPlace(kAutoWidth);
    const float height = Groups().back().bottom - ImGui::GetCursorScreenPos().y - spaceBelow;
    ImGui::PushStyleColor(ImGuiCol_ChildBg, ToIm(kListColor));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {kGap, kGap});
    // Without this flag ImGui ignores the padding of a child that has no border.
    BeginScrolling({width, height}, scroll, ImGuiWindowFlags_AlwaysUseWindowPadding);
    ImGui::PopStyleVar();
    ImGui::PopStyleColor();
}

ScrollView::ScrollView(Rect rect, Vec2& scroll, Rect view) {
    const Vec2 corner = OnScreen(rect).Min();
    ImGui::SetCursorScreenPos(ToIm(corner));
    ImGui::SetNextWindowContentSize(ToIm(view.Size()));
    BeginScrolling(rect.Size(), scroll, 0);
    // A control placed at view.Min() now lands in the view's top left corner. This has to follow
    // BeginScrolling, which pushes the group being changed.
    Groups().back().origin -= view.Min();
}

ScrollView::~ScrollView() {
    ImGui::EndChild();
    Groups().pop_back();
}

Window::Window(int id, Rect& rect, std::string_view title) : rect_(rect) {
    Context::InPass();
    const std::string name = fmt::format("window {} {}", id, title);
    Rect shown = rect;
    if (const ImGuiWindow* last = ImGui::FindWindowByName(name.c_str())) {
        // Measures how far the contents reached when the window was last drawn, so growth shows
        // one pass late. The caller's rectangle is not changed.
        shown.height = std::max(rect.height, last->DC.CursorMaxPos.y - last->Pos.y + kPadding);
    }
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, kRounding);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 1);
    BeginPanel(name, shown, 0);
    ImGui::PopStyleVar(2);
    // The bottom comes from the caller's height and not the grown one, so a ScrollView that fills
    // the window does not follow the growth.
    PushColumn(rect.Max().y);

    ImGui::PushClipRect(ToIm(rect.Min()), ToIm(rect.Max()), false);
    ImGui::GetWindowDrawList()->AddRectFilled(ToIm(rect.Min() + 1.0f), {rect.Max().x - 1, rect.y + kTitleHeight},
                                              Packed(kHeaderColor), kRounding, ImDrawFlags_RoundCornersTop);
    ImGui::PopClipRect();
    Label({0, 0, rect.width, kTitleHeight}, title, {.font = Font::Bold, .align = Align::Center});
    ImGui::SetCursorPosY(kTitleHeight);
}

Window::~Window() {
    ImGui::End();
    Groups().pop_back();
}

void Window::DragBy(Rect strip) {
    const ImVec2 cursor = ImGui::GetCursorScreenPos();
    ImGui::SetCursorScreenPos(ToIm(OnScreen(strip).Min()));
    ImGui::InvisibleButton("drag", ToIm(strip.Size()));
    ImGui::SetCursorScreenPos(cursor);
    if (!ImGui::IsItemActive()) return;
    const Vec2 held = glm::clamp(MousePosition(), Vec2(0), Screen::Size());
    // The click offset is where in the strip the press began. With the mouse at (310, 215),
    // pressed at (10, 5) inside a strip at (0, 0), the corner becomes (300, 210). The window
    // itself moves in the next pass, having already been placed in this one.
    const Vec2 corner = glm::floor(held - FromIm(GImGui->ActiveIdClickOffset) - strip.Min());
    rect_.x = corner.x;
    rect_.y = corner.y;
}

void Window::BringToFront() {
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
}

}  // namespace tandril::gui
