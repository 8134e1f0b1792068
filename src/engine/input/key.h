#pragma once

#include <optional>
#include <string_view>

namespace tandril {

/// Escape is also the phone's back key.
enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Space, Escape, Return, KeypadEnter, Tab, Backspace, Delete, Home, End, PageUp, PageDown,
    LeftBracket, RightBracket, Minus, Equals, Comma, Period, Slash, BackQuote,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, LeftCommand, RightCommand,
    Count
    // clang-format on
};

/// Takes a key's name in any case, with or without spaces: "a", "7", "escape", "leftshift", "equals" or "=".
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace tandril
