/*
 * Splits a recipe line into a keyword, a name, key=value settings and, after a lone colon, free
 * tokens, and turns the values into numbers. Text takes a setting out of the map as it reads it,
 * and Number and Numbers go through Text, so a setting can be read once. Whatever is left when
 * RejectUnreadSettings runs is reported as unknown, so that call has to come after the reads.
 */
#include "recipe_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace tandril::baker {
namespace {

double ParseNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12x" is refused.
    if (result.ec != std::errc() || result.ptr != end)
        throw std::runtime_error("\"" + text + "\" is neither a number nor a note");
    return value;
}

}  // namespace

std::vector<std::string> Split(const std::string& text, const std::string& separators) {
    std::vector<std::string> pieces;
    for (size_t start = text.find_first_not_of(separators); start != std::string::npos;) {
        const size_t end = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

double ParseValue(const std::string& text) {
    // A letter's position is its distance in semitones above C. Bb3 gives 11 - 1 - 9 - 12 = -11,
    // about 233 Hz, and A4 gives 0, which is 440 Hz.
    constexpr std::string_view kOctave = "C_D_EF_G_A_B";
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return ParseNumber(text);
    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    const double octave = ParseNumber(text.substr(accidental == 0 ? 1 : 2));
    const double semitonesFromA4 = static_cast<int>(kOctave.find(text[0])) + accidental - 9 + 12 * (octave - 4);
    return 440 * std::exp2(semitonesFromA4 / 12);
}

RecipeLine::RecipeLine(const std::string& text) {
    bool inTokens = false;
    for (const std::string& word : Split(text, " \t\r")) {
        // Only a # at the start of a word opens a comment, so notes such as F#4 survive.
        if (word[0] == '#') break;
        const size_t equals = word.find('=');
        if (inTokens)
            tokens.push_back(word);
        else if (keyword.empty())
            keyword = word;
        else if (word == ":")
            inTokens = true;
        else if (equals != std::string::npos)
            settings_[word.substr(0, equals)] = word.substr(equals + 1);
        else if (name.empty())
            name = word;
        else
            throw std::runtime_error("stray word \"" + word + "\"");
    }
}

std::string RecipeLine::Text(const std::string& key) {
    const auto setting = settings_.extract(key);
    return setting ? setting.mapped() : "";
}

double RecipeLine::Number(const std::string& key, double fallback) {
    return Numbers(key, {fallback}).front();
}

std::vector<double> RecipeLine::Numbers(const std::string& key, std::vector<double> defaults) {
    const std::vector<std::string> values = Split(Text(key), ",>");
    // Values given replace defaults from the front: reverb=0.3 over {0, 0.8} leaves {0.3, 0.8}.
    // Extra values are kept.
    defaults.resize(std::max(defaults.size(), values.size()));
    std::ranges::transform(values, defaults.begin(), ParseValue);
    return defaults;
}

void RecipeLine::RejectUnreadSettings() const {
    if (!settings_.empty())
        throw std::runtime_error("\"" + keyword + "\" has no setting \"" + settings_.begin()->first + "\"");
}

}  // namespace tandril::baker
