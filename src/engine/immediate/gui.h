#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/geometry.h"

namespace tandril {
class Texture;
}

/// The immediate-mode interface, for Component::OnGui; anywhere else its controls throw. A control is either placed, by
/// a rectangle in pixels from the top left of the innermost area, window or scroll view, or laid out after the one
/// before it. The classes are scopes: what is drawn while one lives goes inside it.
namespace tandril::gui {

enum class Font { Regular, Bold, Large };
enum class Align { Left, Center };
enum class TextEffect { None, Outline, Shadow };

struct Style {
    Font font = Font::Regular;
    Color textColor{0.92f, 0.93f, 0.96f, 1};
    Align align = Align::Left;  // of a label; a button always centres its text
    TextEffect effect = TextEffect::None;
};

/// A laid-out control of this width takes what its row gives it, or else all that is left. A label takes what it needs.
inline constexpr float kAutoWidth = 0;
/// What one laid-out button adds to a column, with the gap after it.
inline constexpr float kLineHeight = 27;

/// Multiplies the colour of texts and pictures until the pass ends.
void SetColor(Color color);
/// From the top left of the screen.
Vec2 MousePosition();

// Placed controls.

void Label(Rect rect, std::string_view text, const Style& style = {});
/// True in the pass in which it is clicked.
bool Button(Rect rect, std::string_view text, const Style& style = {});
void DrawTexture(Rect rect, std::shared_ptr<Texture> texture);
/// The thumb covers `thumbSize` of the range, so the result is at most `high - thumbSize`.
float HorizontalScrollbar(Rect rect, std::string_view name, float value, float thumbSize, float low, float high);

// Laid-out controls.

void Label(std::string_view text, const Style& style = {}, float width = kAutoWidth);
bool Button(std::string_view text, const Style& style = {}, float width = kAutoWidth);
/// Returns the new state. The name is what scripts know it by; without one, that is its text.
bool Toggle(bool on, std::string_view text, std::string_view name = {});
/// Edits one line in place, and says whether it has the keyboard. Return, or a click elsewhere, gives the keyboard up.
bool TextField(std::string_view name, std::string& text, float width = kAutoWidth);
/// One column of buttons, one of them lit. True when any was clicked.
bool SelectionGrid(int& selected, std::span<const std::string_view> items, const Style& style = {});
void Space(float pixels);
/// Skips ahead in a row until only that many pixels of it are left.
void SpaceUntilLast(float pixels);

/// Makes the last label the start of a line that can be clicked, and says how many mouse buttons went down on it in
/// this frame. What is scrolled out of sight or covered by a window gets none.
int MouseDownsOnLastLabel(bool highlighted = false);
/// The left button was let go in this frame, and no control had been holding it.
bool MouseReleasedOnNothing();

class Scope {
public:
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

protected:
    Scope() = default;
    ~Scope() = default;
};

/// Lays its controls out from left to right; with `columns`, in that many equal widths.
class Row : Scope {
public:
    explicit Row(int columns = 0);
    ~Row();
};

/// A header is a box in a stronger colour. A clear area shows nothing of its own and lets the mouse through.
enum class Backdrop { Box, Header, Clear };

/// A fixed part of the screen, behind every window. Its name must be the only one of its kind in the pass.
class Area : Scope {
public:
    Area(std::string_view name, Rect rect, Backdrop backdrop = Backdrop::Box);
    ~Area();
};

/// Shows a part of its contents, and keeps `scroll` up to date.
class ScrollView : Scope {
public:
    /// Laid out: fills its area or window down to the last `spaceBelow` pixels.
    explicit ScrollView(Vec2& scroll, float spaceBelow = 0);
    /// Placed, over contents that cover `view`.
    ScrollView(Rect rect, Vec2& scroll, Rect view);
    ~ScrollView();
};

/// A floating panel with a title. It grows downward while its contents need more room.
class Window : Scope {
public:
    Window(int id, Rect& rect, std::string_view title);
    ~Window();

    /// Lets the user move the window, and so change its rectangle, by that part of it.
    void DragBy(Rect strip);
    void BringToFront();

private:
    Rect& rect_;
};

}  // namespace tandril::gui
