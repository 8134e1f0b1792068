/*
 * Finds a key by its written name, which is first brought to lower case without spaces. Letters,
 * digits and function keys are worked out from the order of the Key enumeration; the other keys
 * are looked up in a table, entry by entry.
 */
#include "engine/input/key.h"

#include <cctype>
#include <string>

namespace tandril {
namespace {

struct NamedKey {
    Key key;
    std::string_view name;
    /// What the window system calls it, where that differs.
    std::string_view alias;
};

// Names and aliases must be in lower case and without spaces, or they can never match.
constexpr NamedKey kNamedKeys[] = {
    {Key::Left, "left"},
    {Key::Right, "right"},
    {Key::Up, "up"},
    {Key::Down, "down"},
    {Key::Space, "space"},
    {Key::Escape, "escape", "acback"},
    {Key::Return, "enter", "return"},
    {Key::KeypadEnter, "keypadenter"},
    {Key::Tab, "tab"},
    {Key::Backspace, "backspace"},
    {Key::Delete, "delete"},
    {Key::Home, "home"},
    {Key::End, "end"},
    {Key::PageUp, "pageup"},
    {Key::PageDown, "pagedown"},
    {Key::LeftBracket, "leftbracket", "["},
    {Key::RightBracket, "rightbracket", "]"},
    {Key::Minus, "minus", "-"},
    {Key::Equals, "equals", "="},
    {Key::Comma, "comma", ","},
    {Key::Period, "period", "."},
    {Key::Slash, "slash", "/"},
    {Key::BackQuote, "backquote", "`"},
    {Key::LeftShift, "leftshift"},
    {Key::RightShift, "rightshift"},
    {Key::LeftControl, "leftcontrol", "leftctrl"},
    {Key::RightControl, "rightcontrol", "rightctrl"},
    {Key::LeftAlt, "leftalt"},
    {Key::RightAlt, "rightalt"},
    {Key::LeftCommand, "leftcommand", "leftgui"},
    {Key::RightCommand, "rightcommand", "rightgui"},
};

// Relies on the letters, the digits and the function keys each standing in an unbroken run in Key:
// "c" is two steps after A.
Key After(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    std::string plain;
    // The letter is unsigned because std::tolower is undefined for negative values other than EOF.
    for (const unsigned char letter : name) {
        if (letter != ' ') plain += static_cast<char>(std::tolower(letter));
    }
    // An empty name would otherwise equal the absent alias of the first entry and come out as
    // Key::Left.
    if (plain.empty()) return std::nullopt;
    if (plain.size() == 1 && plain[0] >= 'a' && plain[0] <= 'z') return After(Key::A, plain[0] - 'a');
    if (plain.size() == 1 && plain[0] >= '0' && plain[0] <= '9') return After(Key::Digit0, plain[0] - '0');
    for (int number = 1; number <= 12; ++number) {
        if (plain == 'f' + std::to_string(number)) return After(Key::F1, number - 1);
    }
    for (const NamedKey& named : kNamedKeys) {
        if (plain == named.name || plain == named.alias) return named.key;
    }
    return std::nullopt;
}

}  // namespace tandril
