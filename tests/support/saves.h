#pragma once

#include "engine/storage/calendar.h"
#include "engine/storage/preferences.h"
#include "menus/tutorial_sections.h"
#include "platform/consent/consent_form.h"
#include "progression/record/player_data.h"

namespace tandril {

/// Writes the save of an adult who has finished the tutorial, given consent and taken today's daily reward, so that
/// the game opens on the main menu. Call it after Launch and before the first frame; later writes change the details.
inline void WriteReturningPlayer() {
    Preferences::SetInt("HasPlayed", 1);
    Preferences::SetInt("HasSetAge", 1);
    Preferences::SetInt("PlayersAge", 30);
    Preferences::SetInt("TutorialSection", TutorialSection::kDone);
    Preferences::SetInt("CurrentLevel", 1);
    BVConsentForm::SetPersonalisedAdsStatus(true);
    PlayerData::SetCompletedTutorial(true);
    PlayerData::SetRevived(true);
    PlayerData::SetNextRewardDeadline(Calendar::Today().AddDays(1).AddSeconds(-1).ToString());
}

}  // namespace tandril
