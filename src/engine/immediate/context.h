#pragma once

#include <array>
#include <string>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/immediate/gui.h"
#include "engine/render/texture.h"

// What the files of this folder share. Nothing outside it includes this header.
namespace tandril::gui {

inline constexpr float kControlHeight = 23;
inline constexpr float kGap = kLineHeight - kControlHeight;
inline constexpr float kPadding = 6;
inline constexpr float kRounding = 4;
inline constexpr Color kAccentColor = Rgb(0x2f7de1);
inline constexpr Color kHeaderColor = Rgb(0x323a4a);

/// A column or a row that controls are being laid out in. Positions are on the screen.
struct Group {
    bool isRow = false;
    Vec2 origin{0};  // of placed controls
    float right = 0;
    float bottom = 0;
    float columnWidth = 0;
    int members = 0;
};

/// Something that the last pass showed.
struct Shown {
    std::string name;
    std::string text;
    Rect rect;  // the part in sight
    const ImGuiWindow* window = nullptr;
};

/// The state of the interface. It is made by the first pass and lasts as long as the program.
struct Context {
    Context();
    ~Context();

    /// Throws outside a pass.
    static Context& InPass();

    std::array<ImFont*, 3> fonts{};
    TexturePtr glyphs;
    ImGuiWindow* screen = nullptr;  // holds what is in no area or window

    std::vector<Group> groups;
    Color color;
    std::string lastLabel;
    bool mouseWasHeldByControl = false;
    bool hasKeyboard = false;
    bool hasMouse = false;
    std::vector<Shown> controls;
    std::vector<Shown> labels;
    std::vector<TexturePtr> pictures;  // kept alive until they are drawn
};

/// Starts a column that fills the current ImGui window down to `bottom`.
void PushColumn(float bottom);
/// Moves on to the next place of the current group, and gives the width that a control there gets.
float NextPlace(float width);
Rect OnScreen(Rect placed);
/// A number for the next control that stays the same from pass to pass.
int NextControlId();

void PaintDrawData(const ImDrawData& data);

inline ImVec2 ToIm(Vec2 v) {
    return {v.x, v.y};
}
inline ImVec4 ToIm(Color c) {
    return {c.r, c.g, c.b, c.a};
}
inline Vec2 FromIm(ImVec2 v) {
    return {v.x, v.y};
}
inline ImU32 Packed(Color c) {
    return ImGui::ColorConvertFloat4ToU32(ToIm(c));
}

}  // namespace tandril::gui
