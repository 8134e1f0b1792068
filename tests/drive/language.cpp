/*
 * Carries out the driver's script language, in which a line is a command word followed by its
 * arguments, separated by blanks. Execute takes the first word, finds its handler in a table and
 * passes on the same Words object, from which the handler takes its arguments from left to right.
 * Words that a handler leaves over make the line fail, though its command has been carried out by
 * then. Only "state" returns any output.
 */
#include <charconv>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/game_state.h"
#include "engine/input/input.h"

namespace tandril {
namespace {

/// The words of one line, taken from the left.
class Words {
public:
    // Holds a view and no copy, so the line has to outlive this object and the words taken from
    // it.
    explicit Words(std::string_view line) : rest_(line) { Trim(); }

    bool AtEnd() const { return rest_.empty(); }
    // For the last word the search finds no blank and gives npos, which substr in Take cuts down
    // to what is left.
    std::string_view Next() { return Take(rest_.find_first_of(kBlanks)); }
    /// The rest of the line, spaces and all.
    std::string_view Rest() { return Take(rest_.size()); }

    float Number() {
        const std::string_view word = Next();
        float value = 0;
        const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
        // The number has to use up the whole word, so "1.5s" is refused at the s. The last test is
        // for "inf" and "nan", which from_chars accepts.
        if (error != std::errc{} || end != word.end() || !std::isfinite(value))
            throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
        return value;
    }
    // Braces are evaluated from left to right, so x is read before y.
    Vec2 Point() { return {Number(), Number()}; }

private:
    static constexpr std::string_view kBlanks = " \t\r";

    std::string_view Take(std::size_t length) {
        if (AtEnd()) throw std::runtime_error("an argument is missing");
        const std::string_view word = rest_.substr(0, length);
        // The size of the word is used because the length asked for may be npos.
        rest_.remove_prefix(word.size());
        Trim();
        return word;
    }
    void Trim() {
        // When only blanks are left, npos is cut to the full size and everything goes. In the next
        // line npos + 1 wraps round to 0, which keeps an empty rest empty.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
        rest_ = rest_.substr(0, rest_.find_last_not_of(kBlanks) + 1);
    }

    // Has no blank at either end between calls, which is why AtEnd only needs to test for
    // emptiness.
    std::string_view rest_;
};

void Until(Driver& driver, Words& words) {
    // Taken before the call, since the order in which arguments are evaluated is unspecified and
    // the words must come off in the order of the line. Drag, Wheel and Expect do the same.
    const std::string_view screen = words.Next();
    driver.WaitForScreen(screen, words.Number());
}

void Drag(Driver& driver, Words& words) {
    const Vec2 from = words.Point();
    driver.Drag(from, words.Point());
}

void Wheel(Driver& driver, Words& words) {
    const Vec2 point = words.Point();
    driver.Wheel(point, words.Number());
}

void PressKey(Driver& driver, Words& words) {
    const auto key = KeyFromName(words.Rest());
    if (!key) throw std::runtime_error("there is no such key");
    driver.PressKey(*key);
}

void Type(Driver& driver, Words& words) {
    // Blanks inside the text are typed as written, but those at its ends have been trimmed.
    InputFeed::Type(words.Rest());
    driver.Frame();
}

void SwitchAutopilot(Driver& driver, Words& words) {
    const std::string_view setting = words.Next();
    if (setting != "on" && setting != "off") throw std::runtime_error("the autopilot is either on or off");
    driver.SetAutopilot(setting == "on");
}

void Expect(Driver&, Words& words) {
    const std::string_view key = words.Next();
    const std::string_view comparison = words.Next();
    ExpectState(key, comparison, words.Rest());
}

// Names and texts that may contain blanks are taken with Rest, and fixed arguments word by word,
// so that Execute can notice a surplus.
const std::map<std::string_view, void (*)(Driver&, Words&)> kCommands = {
    {"wait", [](Driver& driver, Words& words) { driver.Wait(words.Number()); }},
    {"until", Until},
    {"press", [](Driver& driver, Words& words) { driver.Press(words.Rest()); }},
    {"swipe", [](Driver& driver, Words& words) { driver.Swipe(words.Next()); }},
    {"touch", [](Driver& driver, Words& words) { driver.Touch(words.Point()); }},
    {"drag", Drag},
    {"wheel", Wheel},
    {"key", PressKey},
    {"type", Type},
    {"background", [](Driver& driver, Words&) { driver.SetInBackground(true); }},
    {"foreground", [](Driver& driver, Words&) { driver.SetInBackground(false); }},
    {"autopilot", SwitchAutopilot},
    {"monkey", [](Driver& driver, Words& words) { driver.Monkey(static_cast<int>(words.Number())); }},
    {"shot", [](Driver& driver, Words& words) { driver.Shot(std::string(words.Rest())); }},
    {"expect", Expect},
};

}  // namespace

std::string Driver::Execute(std::string_view line) {
    Words words(line);
    if (words.AtEnd()) return {};
    const std::string_view name = words.Next();
    // Only a # at the start of the line makes a comment; further on it is part of an argument.
    if (name.starts_with('#')) return {};

    std::string output;
    if (name == "state") {
        output = DescribeGame() + '\n';
    } else if (const auto command = kCommands.find(name); command != kCommands.end()) {
        command->second(*this, words);
    } else {
        throw std::runtime_error("there is no such command");
    }
    if (!words.AtEnd()) throw std::runtime_error(fmt::format("\"{}\" is left over", words.Rest()));
    return output;
}

}  // namespace tandril
