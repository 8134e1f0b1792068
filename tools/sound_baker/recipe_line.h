#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tandril::baker {

// One line of a recipe file: `keyword [name] key=value... [: token...]`.
// Reading a setting uses it up, so that a misspelt one is reported instead of ignored.
class RecipeLine {
public:
    explicit RecipeLine(const std::string& text);

    std::string keyword;
    std::string name;
    std::vector<std::string> tokens;

    std::string Text(const std::string& key);
    double Number(const std::string& key, double fallback);
    // The values of `key=a,b,c` or `key=a>b>c`; those left out come from `defaults`.
    std::vector<double> Numbers(const std::string& key, std::vector<double> defaults = {});
    void RejectUnreadSettings() const;

private:
    std::map<std::string, std::string> settings_;
};

std::vector<std::string> Split(const std::string& text, const std::string& separators);
// A plain number, or a note name such as "C#5" or "Bb3" as its frequency.
double ParseValue(const std::string& text);

}  // namespace tandril::baker
