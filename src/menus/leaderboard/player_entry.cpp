/*
 * Colours a leaderboard row by rank and stripe, and hides the score and pictures of an empty one.
 */
#include "menus/leaderboard/player_entry.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace tandril {

void PlayerEntry::OnFirstFrame() {
    PlayerScore->Object().SetActive(!IsEmpty);
    for (ui::Image* picture : {ProfilePicture, ProfilePictureBG, PlayerMedal}) picture->Object().SetActive(!IsEmpty);
}

void PlayerEntry::SetUp() {
    // A rank outside the enumeration leaves the former rankNo in place.
    if (rank >= PlayerRank::Diamond && rank <= PlayerRank::Unranked) rankNo = static_cast<int>(rank);
    if (IsFriends) {
        EntryBG->color = IsOdd ? DefaultBGColour1 : DefaultBGColour2;
    } else {
        EntryBG->color = (IsOdd ? Colour1 : Colour2).at(rankNo);
    }
    // Medals needs an entry for Unranked too, although that medal is then disabled.
    PlayerMedal->sprite = Medals.at(rankNo);
    PlayerMedal->SetEnabled(rank != PlayerRank::Unranked);
}

}  // namespace tandril
