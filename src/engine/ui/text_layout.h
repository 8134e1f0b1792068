#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace tandril::ui {

// Breaks a text into lines and places its letters. Lengths are in ems, so the result holds at any resolution.
class TextLayout {
public:
    static constexpr float kLineHeight = 1.12f;

    struct Letter {
        char32_t codePoint;
        float x;
        int line;
        std::optional<Color> color;  // from a colour tag
    };

    // Lines end at "\n", and between words where they would be wider than `wrapWidth`.
    void Set(std::string_view text, float wrapWidth);

    const std::vector<Letter>& Letters() const { return letters_; }
    int LineCount() const { return static_cast<int>(lineWidths_.size()); }
    float LineWidth(int line) const { return lineWidths_[line]; }
    // From the top of the first line's capitals to the last line's baseline.
    Vec2 Size() const;

private:
    // Returns how far to the left the letters went.
    float MoveToNewLine(std::size_t firstLetter);

    std::vector<Letter> letters_;
    std::vector<float> lineWidths_{0};
};

}  // namespace tandril::ui
