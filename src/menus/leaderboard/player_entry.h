#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tandril {

namespace ui {
class Image;
class Label;
}  // namespace ui

// A leaderboard row with a picture and a medal, striped in the colours of its rank. Its scene object owns it.
class PlayerEntry : public Component {
public:
    enum class PlayerRank { Diamond, Platinum, Gold, Silver, Bronze, Unranked };

    void SetUp();

    bool IsEmpty = false, IsOdd = false, IsFriends = false;
    PlayerRank rank = PlayerRank::Diamond;
    std::vector<SpritePtr> Medals;  // By rank, as are the two lists of colours.
    Ref<ui::Label> PlayerName, PlayerScore;
    Ref<ui::Image> ProfilePicture, ProfilePictureBG, PlayerMedal, EntryBG;
    std::vector<Color> Colour1, Colour2;
    Color PlayerColour, TextColour, PlayerTextColour, DefaultBGColour1, DefaultBGColour2;
    int rankNo = 0;

protected:
    void OnFirstFrame() override;
};

}  // namespace tandril
