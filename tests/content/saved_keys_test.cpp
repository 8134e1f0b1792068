/*
 * Builds the set of plain names under which progress is saved, then scrambles each one and checks
 * that no result is already taken. SavedKeys joins a fixed list with the names that counters,
 * tokens, achievements and characters give rise to, reading the last two from the game's own
 * tables. The test starts from a copy of that set and adds each scrambled key to it, so a clash
 * with a plain key or an earlier scrambled one shows up as a failed insertion.
 */
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "content/tables/economy_tables.h"
#include "engine/scene/scene_object.h"
#include "foundation/utility/utility.h"
#include "progression/characters/character_data.h"
#include "progression/record/achievements.h"

namespace tandril {
namespace {

// The pieces are joined into one string, so each piece but the last must end in a comma, or two
// keys would run together.
constexpr const char* kFixedKeys =
    "Sensitivity,Sound,Music,VibrationsAllowed,Coins,GemValue,dblCoins,Lasers,Invis,Helmet,SuperBoost,DeathRocket,"
    "ScoreBoost,BestScore,TotalScore,FurthestDistance,MostCoins,TotalDistance,TotalCoins,Times Died,TimesPlayed,"
    "RunsDone,SAVEDNUMBEROFRUNS,GrindingTime,ChestsOpened,ChestVideosWatched,BoardsUsed,CompTut,Tutorial,HasRated,"
    "Rated,Revived,AssignedAge,FirstTime,FirstPlay,CharacterSelected,HelmetUsed,SuperBoostUsed,PickedUpMagnet,"
    "NumDiffConsumablesUsed,PickedUpScoreMultiplier,PickedUpJetpack,NumDiffPowerupsUsed,CurrentDayDailyLogin,"
    "NextRewardDeadline,DailyStartDate,LastSignInDate,MonthlyPopup1.0.0,TimeClickedVideo ,TimeUpdatedFriends ,"
    "TimeBeforeNextFriendCheck,EnemyKills,ChestsReceived,BonusChests,CurrentLevel,TutorialSection,UnlockLevel,"
    "CharacterAdsViewed,KeyTimer,WheelTimer,CharacterTimeEnd,RedGems,YellowGems,GreenGems,BlueGems,SentToPlay,"
    "CurrentReward,TimedRewardsTimer,TimedRewardsResetTimer,TimeOfLastCheckReward,TimeOfLastResetCheckReward,"
    "MGFCClaimed,MGFCTimeRemaining,MusicMuted,SoundMuted,Notifications,HasPlayed,HasSetAge,PlayersAge,"
    "hasPickedConsent,hasPickedConsentManually,personalisedAdsAllowed,isGermany,TimesOpened,timesShown,PlayerRanks,"
    "TimeOfLastAdvertUpdate,SkippedLevel";

std::set<std::string> SavedKeys() {
    std::set<std::string> keys;
    std::istringstream fixed(kFixedKeys);
    // Only commas separate keys. The space at the end of "TimeClickedVideo " is therefore part of
    // that key and must stay.
    for (std::string key; std::getline(fixed, key, ',');) keys.insert(key);
    // Both ends count: 0 to 31 gives 32 numbers and 96 keys, from Char0Runs to
    // Character31VidsWatched.
    for (int number = 0; number <= 31; ++number) {
        keys.insert({fmt::format("Char{}Runs", number), fmt::format("RewardCollected{}", number),
                     fmt::format("Character{}VidsWatched", number)});
    }
    for (const std::string token : {"Erica", "Bubbles", "Zerov", "EricaBike", "BubblesBike", "ZerovBike", "Santa"}) {
        keys.insert({token + "Tokens", token + "TokensCanReceive"});
    }
    for (const Achievements& achievement : Achievements::AchievementList()) {
        keys.insert({"Achiev" + achievement.m_Name, "CompletedAchieve" + achievement.m_Name});
    }
    SceneObject& holder = SceneObject::Create("Character");
    holder.SetActive(false);
    auto& character = holder.Add<CharacterData>();
    // One component is described afresh for each id, so its key has to go into the set before the
    // next turn overwrites it.
    for (int id = 0; id < CharacterIds::kCount; ++id) {
        content::DescribeCharacter(character, id);
        keys.insert(character.UnlockKey);
    }
    return keys;
}

TEST(SavedKeysTest, NoScrambledKeyMeetsAnotherKey) {
    const std::set<std::string> plain = SavedKeys();
    std::set<std::string> taken = plain;
    // The loop walks the untouched copy, since walking the growing set could scramble keys that
    // are already scrambled. A key that scrambles to itself fails too.
    for (const std::string& key : plain) EXPECT_TRUE(taken.insert(BVUtility::ScrambleStringFlip(key)).second) << key;
}

}  // namespace
}  // namespace tandril
