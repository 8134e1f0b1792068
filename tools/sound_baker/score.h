#pragma once

#include <map>
#include <string>
#include <vector>

namespace tandril::baker {

// Notes that start together. Times are in steps.
struct Strike {
    int start = 0;
    int length = 1;
    double accent = 1;
    std::vector<double> frequencies;
};

// The named chords and phrases of the recipe files, and the reader of their notation.
// The recipe book owns one; assets/sounds/README.md explains the notation.
class Score {
public:
    using Tokens = std::vector<std::string>;

    void DefineChord(const std::string& name, const Tokens& notes);
    // A phrase named again grows, so a long one can be written over several lines.
    void ExtendPhrase(const std::string& name, const Tokens& tokens);

    std::vector<Strike> Read(const Tokens& tokens) const;
    // Repeats `figure` for the length of the phrase `chart`, whose chords its numbers pick tones from.
    std::vector<Strike> ReadOver(const Tokens& figure, const std::string& chart) const;

private:
    struct Reading {
        std::vector<Strike> strikes;
        std::vector<Strike> chart;
        int position = 0;
    };

    void Append(Reading& reading, const Tokens& tokens) const;
    void AppendPhrase(Reading& reading, const std::string& reference) const;
    void AppendStrike(Reading& reading, const std::string& token) const;

    std::map<std::string, std::vector<double>> chords_;
    std::map<std::string, Tokens> phrases_;
};

}  // namespace tandril::baker
