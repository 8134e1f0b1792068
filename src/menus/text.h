#pragma once

#include <string>

namespace tandril {

// Only the letters a to z change, so UTF-8 text stays whole.
inline std::string ToUpper(std::string text) {
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return text;
}

}  // namespace tandril
