/*
 * Turns recipe notation into strikes whose starts and lengths are counted in steps. Chords and
 * phrases are looked up while reading, so they must be stored before a reading that names them.
 * One reading carries the position through nested phrases, notes and rests, and bar lines are
 * checked against it. Reading over a chart takes two passes: the first collects the chords, the
 * second lets the figure pick tones from them.
 */
#include "score.h"

#include <algorithm>
#include <cctype>

#include "recipe_line.h"

namespace tandril::baker {
namespace {

constexpr int kStepsPerBar = 16;
constexpr double kSoftHit = 0.5;

// "2" is the second tone of the chord sounding now, and "2'" the same an octave up.
double ChordTone(const std::vector<Strike>& chart, int position, const std::string& tone) {
    // Searched from the back for the latest chord begun by now. A rest leaves no strike, so the
    // chord before it still counts.
    const auto chord = std::find_if(chart.rbegin(), chart.rend(), [&](const Strike& s) { return s.start <= position; });
    // A "0" wraps round to a huge index, which the size check refuses.
    const auto index = static_cast<size_t>(tone[0] - '1');
    if (chord == chart.rend() || index >= chord->frequencies.size())
        throw std::runtime_error("there is no chord tone " + tone + " here");
    return chord->frequencies[index] * (tone.back() == '\'' ? 2 : 1);
}

}  // namespace

// Naming a chord again adds to its notes.
void Score::DefineChord(const std::string& name, const Tokens& notes) {
    std::ranges::transform(notes, std::back_inserter(chords_[name]), ParseValue);
}

void Score::ExtendPhrase(const std::string& name, const Tokens& tokens) {
    Tokens& phrase = phrases_[name];
    phrase.insert(phrase.end(), tokens.begin(), tokens.end());
}

std::vector<Strike> Score::Read(const Tokens& tokens) const {
    Reading reading;
    Append(reading, tokens);
    return reading.strikes;
}

std::vector<Strike> Score::ReadOver(const Tokens& figure, const std::string& chart) const {
    Reading chords;
    AppendPhrase(chords, chart);
    Reading reading;
    reading.chart = chords.strikes;
    // Passes are never cut short: a 12-step figure over a 32-step chart runs three times, to step
    // 36.
    while (reading.position < chords.position) {
        const int before = reading.position;
        Append(reading, figure);
        if (reading.position == before) throw std::runtime_error("the figure has no length");
    }
    return reading.strikes;
}

// Nested phrases share the reading, so bars count from its start, not the phrase's: a bar line at
// step 40 reports bar 3.
void Score::Append(Reading& reading, const Tokens& tokens) const {
    for (const std::string& token : tokens) {
        if (token[0] == '$')
            AppendPhrase(reading, token);
        else if (token != "|")
            AppendStrike(reading, token);
        else if (reading.position % kStepsPerBar != 0)
            throw std::runtime_error("bar " + std::to_string(reading.position / kStepsPerBar + 1) + " does not add up");
    }
}

void Score::AppendPhrase(Reading& reading, const std::string& reference) const {
    const Tokens pieces = Split(reference, "$*");
    const auto phrase = pieces.empty() ? phrases_.end() : phrases_.find(pieces[0]);
    if (phrase == phrases_.end()) throw std::runtime_error("unknown phrase " + reference);
    for (int pass = pieces.size() > 1 ? std::stoi(pieces[1]) : 1; pass > 0; --pass) Append(reading, phrase->second);
}

void Score::AppendStrike(Reading& reading, const std::string& token) const {
    const Tokens pieces = Split(token, ":");
    Strike strike;
    strike.start = reading.position;
    strike.length = pieces.size() > 1 ? std::stoi(pieces[1]) : 1;
    // Moved on before the return below, so that a rest takes up time.
    reading.position += strike.length;

    const std::string& pitch = pieces.at(0);
    if (pitch == ".") return;
    // Hits and chord names are tried before notes, so a chord named like a note wins.
    if (pitch == "x" || pitch == "o") {
        strike.frequencies = {1};
        strike.accent = pitch == "x" ? 1 : kSoftHit;
    } else if (const auto chord = chords_.find(pitch); chord != chords_.end()) {
        strike.frequencies = chord->second;
    } else {
        for (const std::string& tone : Split(pitch, "+"))
            strike.frequencies.push_back(std::isdigit(static_cast<unsigned char>(tone[0]))
                                             ? ChordTone(reading.chart, strike.start, tone)
                                             : ParseValue(tone));
    }
    reading.strikes.push_back(strike);
}

}  // namespace tandril::baker
