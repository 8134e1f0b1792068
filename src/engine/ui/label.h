#pragma once

#include <string>

#include "engine/ui/element.h"
#include "engine/ui/text_layout.h"

namespace tandril::ui {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// Shows outlined UTF-8 text in its rectangle. "<color=#RRGGBB>" or "<color=#RRGGBBAA>" colours what follows, up to
// "</color>" or the end.
class Label : public Graphic {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string_view text) { text_.assign(text); }

    // The font size in use, after any shrinking, and the room that the text takes at it.
    float FittedFontSize();
    Vec2 TextSize();

    void Draw(Batcher& batcher) override;

    float fontSize = 30;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    bool shrinkToFit = true;
    // Both as fractions of the font size. The shadow is the outline again, lower down.
    float outline = 0.09f;
    float shadow = 0.06f;
    Color outlineColor{0.11f, 0.09f, 0.27f, 1};

private:
    // All that the layout depends on besides the text.
    struct Constraints {
        Vec2 room{0};
        float fontSize = 0, outline = 0;
        bool wrap = false, shrinkToFit = false;

        bool operator==(const Constraints&) const = default;
    };

    void Fit();
    void DrawLetters(Batcher& batcher, float outlineWidth, float drop);

    std::string text_;
    std::string fittedText_;
    Constraints fittedTo_;
    TextLayout layout_;
    float fittedFontSize_ = 0;
};

}  // namespace tandril::ui
