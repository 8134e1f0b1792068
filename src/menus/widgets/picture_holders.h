#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace tandril {

// A friend's name, score and photo on an end-of-run card.
class FB_MenuDeath : public Component {
public:
    void AssignInformation(std::string_view s_Name, std::string_view s_Score, TexturePtr photo) {
        Name->SetText(s_Name);
        Score->SetText(s_Score);
        Photo->sprite = Sprite::Create(std::move(photo));
    }

    Ref<ui::Label> Name, Score;
    Ref<ui::Image> Photo;
};

// Lists the graphics that together make up one button.
class MultiImageTargetGraphics : public Component {
public:
    const std::vector<Ref<ui::Graphic>>& GetTargetGraphics() const { return targetGraphics; }

    std::vector<Ref<ui::Graphic>> targetGraphics;
};

}  // namespace tandril
