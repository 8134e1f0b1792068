/*
 * Gives typed access to the player's saved settings, currencies, records, flags and timers over a
 * key-value store. Constants and variables near the top tie a fixed key to its storage form and
 * default, and the public functions are mostly thin calls on them. Plain forms go straight to
 * Preferences and secure ones through SecureValues, while a few values also keep a copy in memory
 * that is restored at a reset. Setters hand their value to the store, and SaveAll flushes it,
 * which a few setters do themselves. IsSaveKey recognises names from an explicit list, so a new
 * key has to be added there too.
 */
#include "progression/record/player_data.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "engine/host/application.h"
#include "engine/math/random.h"
#include "engine/storage/calendar.h"
#include "engine/storage/preferences.h"
#include "foundation/preferences/secure_values.h"
#include "foundation/utility/utility.h"
#include "platform/android/ratings_manager.h"

namespace tandril::PlayerData {
namespace {

// The forms in which a value is stored. Each names its key and its default once.
struct PlainInt {
    // The view does not own its text, so the key must be a literal or otherwise outlive the form.
    std::string_view key;
    int fallback = 0;

    int Get() const { return Preferences::GetInt(key, fallback); }
    void Set(int value) const { Preferences::SetInt(key, value); }
};

struct PlainFloat {
    std::string_view key;
    float fallback = 0;

    float Get() const { return Preferences::GetFloat(key, fallback); }
    void Set(float value) const { Preferences::SetFloat(key, value); }
};

struct PlainText {
    std::string_view key;

    std::string Get() const { return Preferences::GetString(key); }
    void Set(std::string_view value) const { Preferences::SetString(key, value); }
};

// A score handled as a float but stored as an int, so its fraction is lost: 1234.9 comes back as
// 1234.
struct WholeScore {
    std::string_view key;

    // A float holds whole numbers exactly only up to 16777216, so a larger score may come back
    // slightly rounded.
    float Get() const { return static_cast<float>(Preferences::GetInt(key)); }
    // A lifetime's score can outgrow an int; it then stays at the top instead of turning negative.
    void Set(float value) const {
        // Clamped as a double because a float cannot hold INT_MAX: it would round up to
        // 2147483648, which no longer fits an int. A score of 3000000000 is stored as 2147483647.
        Preferences::SetInt(key, static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX)));
    }
};

// Unlike PlainInt this carries no default of its own; the one declared with GetIntSecure applies.
struct SecureInt {
    std::string_view key;

    int Get() const { return GetIntSecure(key); }
    void Set(int value) const { SetIntSecure(key, value); }
};

struct SecureFlag {
    std::string_view key;
    // Needed for a flag that starts out true, as kVibrationsAllowed does; the other flags rely on
    // false.
    bool fallback = false;

    bool Get() const { return GetBoolSecure(key, fallback); }
    void Set(bool value) const { SetBoolSecure(key, value); }
};

// A value that is read from the store only once.
template <typename Form, typename T>
struct Cached {
    Form stored;
    // Empty means not read yet, which keeps a stored 0 or false apart from a value still to be
    // fetched.
    std::optional<T> copy = {};

    T Get() {
        // After this first read, a change made to the store by another route is not noticed, so
        // writes to a cached key should go through Set.
        if (!copy) copy = stored.Get();
        return *copy;
    }
    void Set(T value) {
        // The store is written first, so if that throws, the copy does not claim a value that was
        // never stored.
        stored.Set(value);
        copy = value;
    }
};

// A kind of item whose first use raises a count of kinds.
struct CountedKind {
    Cached<SecureFlag, bool> used;
    // A reference, because several kinds raise the same count: helmet and superBoost share
    // consumableKinds, and the three pickups share powerupKinds.
    Cached<SecureInt, int>& count;

    // Reads the store directly and does not fill the copy, whereas Set tests the copy.
    bool Get() const { return used.stored.Get(); }
    void Set(bool value) {
        // A kind is counted once and cannot be unmarked here: false is ignored, and so is a second
        // true.
        if (!value || used.Get()) return;
        // Adds to the stored count rather than to the copy, and Set then brings both to the new
        // value. Starting from 0, a first helmet gives 1 and a first super boost gives 2; further
        // helmets leave it at 2.
        count.Set(count.stored.Get() + 1);
        used.Set(true);
    }
};

// Saved values are found by these exact texts. Changing one would leave the saved value behind
// under the old name, and the default would be read instead.
constexpr PlainFloat kSensitivity{"Sensitivity", DefaultSensitivity};
constexpr PlainFloat kSound{"Sound", DefaultSoundLevel};
constexpr PlainFloat kMusic{"Music", DefaultMusicLevel};
constexpr SecureFlag kVibrationsAllowed{"VibrationsAllowed", true};

// A save without this key reads as 200 coins, and one without Helmet as 6 helmets.
constexpr PlainInt kCoins{"Coins", 200};
// Gems and the coin doubler are secure, while coins and the consumables are plain. Changing a
// value's form changes how it is looked up, so what is already saved would have to be carried
// over.
constexpr SecureInt kGems{"GemValue"};
constexpr SecureInt kCoinDoubler{DoubleCoinsKey};
constexpr PlainInt kLasers{"Lasers"};
constexpr PlainInt kInvis{"Invis"};
constexpr PlainInt kHelmet{"Helmet", 6};
constexpr PlainInt kSuperBoost{"SuperBoost"};
constexpr PlainInt kDeathRocket{"DeathRocket"};
constexpr PlainInt kScoreBoost{"ScoreBoost"};

constexpr WholeScore kBestScore{"BestScore"};
constexpr WholeScore kTotalScore{"TotalScore"};
constexpr PlainInt kFurthestDistance{"FurthestDistance"};
constexpr PlainInt kMostCoins{"MostCoins"};
constexpr PlainInt kTotalDistance{"TotalDistance"};
constexpr PlainInt kTotalCoins{"TotalCoins"};
constexpr PlainInt kTimesDied{"Times Died"};
constexpr PlainInt kNumTimesPlayed{"TimesPlayed"};
constexpr PlainInt kRunsDone{"RunsDone"};
constexpr PlainInt kSavedNumberOfRuns{SAVED_NUMBER_OF_RUNS};
constexpr PlainFloat kGrindingTime{"GrindingTime"};
constexpr PlainInt kChestsOpened{"ChestsOpened"};
constexpr PlainInt kChestVideosWatched{"ChestVideosWatched"};
constexpr PlainInt kBoardsUsed{"BoardsUsed"};

constexpr PlainInt kTutorial{"Tutorial"};
constexpr SecureFlag kHasRated{"HasRated"};
// Stored under Rated, which is a different key from the HasRated flag.
constexpr PlainInt kAskedToRate{"Rated"};
constexpr SecureFlag kRevived{"Revived"};
constexpr SecureFlag kAssignedAge{"AssignedAge"};
constexpr SecureFlag kFirstTime{"FirstTime"};
// The key reads the other way round from the name: FirstPlay holds true once SetPlayedBefore(true)
// has been called.
constexpr SecureFlag kPlayedBefore{"FirstPlay"};

constexpr PlainInt kCurrentDay{"CurrentDayDailyLogin"};
constexpr PlainText kNextRewardDeadline{"NextRewardDeadline"};
constexpr PlainText kDailyStartDate{"DailyStartDate"};
constexpr PlainText kLastSignInDate{"LastSignInDate"};

// The two keys that end in a blank are stored that way.
constexpr PlainInt kTimeClickedVideo{"TimeClickedVideo "};
constexpr PlainInt kTimeUpdatedFriends{"TimeUpdatedFriends "};
// The wait in seconds between friend updates. It is the minimum until TimeForFriendUpdate first
// returns true and draws a new one.
constexpr PlainInt kTimeBeforeNextFriendCheck{"TimeBeforeNextFriendCheck", MinTimeBeforeFriendCheck};
// One day, 24 times 3600 seconds.
constexpr int kSecondsBetweenGemVideos = 86400;

// These variables keep a copy between calls, so their copies are listed in the reset registration
// below. A new cached value must be added there too, or a second start in the same process would
// still see the earlier save.
Cached<SecureFlag, bool> completedTutorial{{"CompTut"}};
Cached<PlainInt, int> characterSelected{{"CharacterSelected"}};
Cached<SecureInt, int> consumableKinds{{"NumDiffConsumablesUsed"}};
Cached<SecureInt, int> powerupKinds{{"NumDiffPowerupsUsed"}};
// The nested braces give the flag's form its key and leave its copy empty. The two counts are
// declared above because each kind binds a reference to one of them.
CountedKind helmet{{{"HelmetUsed"}}, consumableKinds};
CountedKind superBoost{{{"SuperBoostUsed"}}, consumableKinds};
CountedKind magnet{{{"PickedUpMagnet"}}, powerupKinds};
CountedKind scoreMultiplier{{{"PickedUpScoreMultiplier"}}, powerupKinds};
CountedKind jetpack{{{"PickedUpJetpack"}}, powerupKinds};

// A test may start the game again in this process, on another save.
[[maybe_unused]] const bool forgottenAtReset =
    (Application::RestoreAtReset(completedTutorial.copy, characterSelected.copy, consumableKinds.copy,
                                 powerupKinds.copy, helmet.used.copy, superBoost.used.copy, magnet.used.copy,
                                 scoreMultiplier.used.copy, jetpack.used.copy),
     true);

// Day 3 gives RewardCollected3. The accessors and IsSaveKey share this function, so their spelling
// cannot drift apart.
std::string RewardCollectedKey(int day) {
    return fmt::format("RewardCollected{}", day);
}
// Number 4 gives Char4Runs.
std::string RunCounterKey(int number) {
    return fmt::format("Char{}Runs", number);
}
// The key ends in the version, so a value stored under one version is not found under another.
std::string MonthlyPopupKey() {
    return "MonthlyPopup" + BVRatingsManager::Manager().GetVersion();
}

// Days count from 0, so 7 covers RewardCollected0 to RewardCollected6. The accessors do not check
// this limit; it decides which names IsSaveKey knows.
constexpr int kDaysOfDailyLogin = 7;
// Numbers count from 1, so 17 covers Char1Runs to Char17Runs.
constexpr int kCharactersCounted = 17;

// The fixed keys that the store's other owners keep beside the record: the economy, the achievements, the rewards,
// sound, notifications, the age page and consent, ratings, the leaderboard and the house adverts.
constexpr std::string_view kOtherOwnersKeys[] = {"EnemyKills",
                                                 "ChestsReceived",
                                                 "BonusChests",
                                                 "CurrentLevel",
                                                 "TutorialSection",
                                                 "UnlockLevel",
                                                 "CharacterAdsViewed",
                                                 "KeyTimer",
                                                 "WheelTimer",
                                                 "CharacterTimeEnd",
                                                 "RedGems",
                                                 "YellowGems",
                                                 "GreenGems",
                                                 "BlueGems",
                                                 "SentToPlay",
                                                 "CurrentReward",
                                                 "TimedRewardsTimer",
                                                 "TimedRewardsResetTimer",
                                                 "TimeOfLastCheckReward",
                                                 "TimeOfLastResetCheckReward",
                                                 "MGFCClaimed",
                                                 "MGFCTimeRemaining",
                                                 "MusicMuted",
                                                 "SoundMuted",
                                                 "Notifications",
                                                 "HasPlayed",
                                                 "HasSetAge",
                                                 "PlayersAge",
                                                 "hasPickedConsent",
                                                 "hasPickedConsentManually",
                                                 "personalisedAdsAllowed",
                                                 "isGermany",
                                                 "TimesOpened",
                                                 "timesShown",
                                                 "PlayerRanks",
                                                 "TimeOfLastAdvertUpdate"};

}  // namespace

// The match is exact: TimeClickedVideo without its trailing blank is not recognised.
bool IsSaveKey(std::string_view key) {
    // Built on the first call and kept for later ones. The transparent std::less<> lets contains
    // search by string_view without first making a string.
    static const std::set<std::string, std::less<>> keys = [] {
        std::set<std::string, std::less<>> names;
        // Taken from the forms instead of typed again, so a changed key text is followed here. A
        // newly declared form still has to be added by hand.
        const std::string_view fixed[] = {kSensitivity.key,
                                          kSound.key,
                                          kMusic.key,
                                          kVibrationsAllowed.key,
                                          kCoins.key,
                                          kGems.key,
                                          kCoinDoubler.key,
                                          kLasers.key,
                                          kInvis.key,
                                          kHelmet.key,
                                          kSuperBoost.key,
                                          kDeathRocket.key,
                                          kScoreBoost.key,
                                          kBestScore.key,
                                          kTotalScore.key,
                                          kFurthestDistance.key,
                                          kMostCoins.key,
                                          kTotalDistance.key,
                                          kTotalCoins.key,
                                          kTimesDied.key,
                                          kNumTimesPlayed.key,
                                          kRunsDone.key,
                                          kSavedNumberOfRuns.key,
                                          kGrindingTime.key,
                                          kChestsOpened.key,
                                          kChestVideosWatched.key,
                                          kBoardsUsed.key,
                                          kTutorial.key,
                                          kHasRated.key,
                                          kAskedToRate.key,
                                          kRevived.key,
                                          kAssignedAge.key,
                                          kFirstTime.key,
                                          kPlayedBefore.key,
                                          kCurrentDay.key,
                                          kNextRewardDeadline.key,
                                          kDailyStartDate.key,
                                          kLastSignInDate.key,
                                          kTimeClickedVideo.key,
                                          kTimeUpdatedFriends.key,
                                          kTimeBeforeNextFriendCheck.key,
                                          completedTutorial.stored.key,
                                          characterSelected.stored.key,
                                          consumableKinds.stored.key,
                                          powerupKinds.stored.key,
                                          helmet.used.stored.key,
                                          superBoost.used.stored.key,
                                          magnet.used.stored.key,
                                          scoreMultiplier.used.stored.key,
                                          jetpack.used.stored.key};
        for (const std::string_view name : fixed) names.emplace(name);
        for (const std::string_view name : kOtherOwnersKeys) names.emplace(name);
        for (int day = 0; day < kDaysOfDailyLogin; ++day) names.insert(RewardCollectedKey(day));
        for (int number = 1; number <= kCharactersCounted; ++number) names.insert(RunCounterKey(number));
        // A secure value keeps its value under the scrambled key; a flag keeps nothing else.
        for (const std::string& name : std::set(names)) names.insert(BVUtility::ScrambleStringFlip(name));
        return names;
    }();
    return keys.contains(key);
}

// Most setters here do not call this, so a caller that wants its change flushed right away has to
// do so itself.
void SaveAll() {
    Preferences::Flush();
}

// The secure functions also serve keys that have no form here, such as those the achievements
// build from their names.
int GetIntSecure(std::string_view key, int defaultValue) {
    return SecureValues::GetInt(key, defaultValue);
}
void SetIntSecure(std::string_view key, int value) {
    SecureValues::SetInt(key, value);
}
bool GetBoolSecure(std::string_view key, bool defaultValue) {
    return SecureValues::GetBool(key, defaultValue);
}
void SetBoolSecure(std::string_view key, bool value) {
    SecureValues::SetBool(key, value);
}

float Sensitivity() {
    return kSensitivity.Get();
}
void SetSensitivity(float value) {
    kSensitivity.Set(value);
}
float Sound() {
    return kSound.Get();
}
void SetSound(float value) {
    kSound.Set(value);
}
float Music() {
    return kMusic.Get();
}
void SetMusic(float value) {
    kMusic.Set(value);
}
bool VibrationsAllowed() {
    return kVibrationsAllowed.Get();
}
void SetVibrationsAllowed(bool value) {
    kVibrationsAllowed.Set(value);
    // One of four setters that flush at once, with those for the coin doubler, the times played
    // and PlayedBefore.
    SaveAll();
}

int Coins() {
    return kCoins.Get();
}
// Sets the balance outright; to add 50 coins, pass Coins() + 50.
void SetCoins(int value) {
    kCoins.Set(value);
}
int Gems() {
    return kGems.Get();
}
void SetGems(int value) {
    kGems.Set(value);
}
int CoinDoubler() {
    return kCoinDoubler.Get();
}
void SetCoinDoubler(int value) {
    kCoinDoubler.Set(value);
    SaveAll();
}
int Lasers() {
    return kLasers.Get();
}
void SetLasers(int value) {
    kLasers.Set(value);
}
int Invis() {
    return kInvis.Get();
}
void SetInvis(int value) {
    kInvis.Set(value);
}
int Helmet() {
    return kHelmet.Get();
}
void SetHelmet(int value) {
    kHelmet.Set(value);
}
int SuperBoost() {
    return kSuperBoost.Get();
}
void SetSuperBoost(int value) {
    kSuperBoost.Set(value);
}
int DeathRocket() {
    return kDeathRocket.Get();
}
void SetDeathRocket(int value) {
    kDeathRocket.Set(value);
}
int ScoreBoost() {
    return kScoreBoost.Get();
}
void SetScoreBoost(int value) {
    kScoreBoost.Set(value);
}

float BestScore() {
    return kBestScore.Get();
}
// Stores what it is given, even a lower score, so comparing with the old best is up to the caller.
// The same goes for the furthest distance and the most coins.
void SetBestScore(float value) {
    kBestScore.Set(value);
}
float TotalScore() {
    return kTotalScore.Get();
}
void SetTotalScore(float value) {
    kTotalScore.Set(value);
}
int FurthestDistance() {
    return kFurthestDistance.Get();
}
void SetFurthestDistance(int value) {
    kFurthestDistance.Set(value);
}
int MostCoins() {
    return kMostCoins.Get();
}
void SetMostCoins(int value) {
    kMostCoins.Set(value);
}
int TotalDistance() {
    return kTotalDistance.Get();
}
void SetTotalDistance(int value) {
    kTotalDistance.Set(value);
}
int TotalCoins() {
    return kTotalCoins.Get();
}
void SetTotalCoins(int value) {
    kTotalCoins.Set(value);
}
int TimesDied() {
    return kTimesDied.Get();
}
void SetTimesDied(int value) {
    kTimesDied.Set(value);
}
int NumTimesPlayed() {
    return kNumTimesPlayed.Get();
}
void SetNumTimesPlayed(int value) {
    kNumTimesPlayed.Set(value);
    SaveAll();
}
int RunsDone() {
    return kRunsDone.Get();
}
void SetRunsDone(int value) {
    kRunsDone.Set(value);
}
int SavedNumberOfRuns() {
    return kSavedNumberOfRuns.Get();
}
void SetSavedNumberOfRuns(int value) {
    kSavedNumberOfRuns.Set(value);
}
float GrindingTime() {
    return kGrindingTime.Get();
}
void SetGrindingTime(float value) {
    kGrindingTime.Set(value);
}
int ChestsOpened() {
    return kChestsOpened.Get();
}
void SetChestsOpened(int value) {
    kChestsOpened.Set(value);
}
int ChestVideosWatched() {
    return kChestVideosWatched.Get();
}
void SetChestVideosWatched(int value) {
    kChestVideosWatched.Set(value);
}
int BoardsUsed() {
    return kBoardsUsed.Get();
}
void SetBoardsUsed(int value) {
    kBoardsUsed.Set(value);
}

int Tutorial() {
    return kTutorial.Get();
}
void SetTutorial(int value) {
    kTutorial.Set(value);
}
bool HasRated() {
    return kHasRated.Get();
}
void SetHasRated(bool value) {
    kHasRated.Set(value);
}
int AskedToRate() {
    return kAskedToRate.Get();
}
void SetAskedToRate(int value) {
    kAskedToRate.Set(value);
}
bool Revived() {
    return kRevived.Get();
}
void SetRevived(bool value) {
    kRevived.Set(value);
}
bool AssignedAge() {
    return kAssignedAge.Get();
}
void SetAssignedAge(bool value) {
    kAssignedAge.Set(value);
}
bool FirstTime() {
    return kFirstTime.Get();
}
void SetFirstTime(bool value) {
    kFirstTime.Set(value);
}
bool PlayedBefore() {
    return kPlayedBefore.Get();
}
void SetPlayedBefore(bool value) {
    kPlayedBefore.Set(value);
    SaveAll();
}

int CurrentDay() {
    return kCurrentDay.Get();
}
void SetCurrentDay(int value) {
    kCurrentDay.Set(value);
}
// The daily login dates are kept as the text they are given; making sense of it is left to the
// caller.
std::string NextRewardDeadline() {
    return kNextRewardDeadline.Get();
}
void SetNextRewardDeadline(const std::string& value) {
    kNextRewardDeadline.Set(value);
}
std::string DailyStartDate() {
    return kDailyStartDate.Get();
}
void SetDailyStartDate(const std::string& value) {
    kDailyStartDate.Set(value);
}
std::string LastSignInDate() {
    return kLastSignInDate.Get();
}
void SetLastSignInDate(const std::string& value) {
    kLastSignInDate.Set(value);
}
// The key depends on the day and is built at each call, so these two go straight to Preferences
// without a form or a copy.
int GetRewardCollected(int day) {
    return Preferences::GetInt(RewardCollectedKey(day));
}
void SetRewardCollected(int day, int value) {
    Preferences::SetInt(RewardCollectedKey(day), value);
}

int TimesRanChar(int number) {
    return Preferences::GetInt(RunCounterKey(number));
}
// A count kept under a number outside 1 to 17 is stored all the same, but IsSaveKey does not
// recognise its key.
void SetTimesRanChar(int number, int value) {
    Preferences::SetInt(RunCounterKey(number), value);
}

bool CompletedTutorial() {
    return completedTutorial.Get();
}
void SetCompletedTutorial(bool value) {
    // Updates the copy along with the store, so CompletedTutorial gives the new value without
    // another read.
    completedTutorial.Set(value);
}
int CharacterSelected() {
    return characterSelected.Get();
}
void SetCharacterSelected(int id) {
    characterSelected.Set(id);
}
bool HelmetUsed() {
    return helmet.Get();
}
// The first true also raises the count of consumable kinds, and false has no effect.
// SetSuperBoostUsed works the same way on the same count.
void SetHelmetUsed(bool value) {
    helmet.Set(value);
}
bool SuperBoostUsed() {
    return superBoost.Get();
}
void SetSuperBoostUsed(bool value) {
    superBoost.Set(value);
}
bool PickedUpMagnet() {
    return magnet.Get();
}
// The first true raises the count of powerup kinds, shared with the score multiplier and the
// jetpack: from 0, picking up each of the three at least once makes it 3.
void SetPickedUpMagnet(bool value) {
    magnet.Set(value);
}
bool PickedUpScoreMultiplier() {
    return scoreMultiplier.Get();
}
void SetPickedUpScoreMultiplier(bool value) {
    scoreMultiplier.Set(value);
}
bool PickedUpJetpack() {
    return jetpack.Get();
}
void SetPickedUpJetpack(bool value) {
    jetpack.Set(value);
}
// Asks the store each time, while LocalNumDiffConsumablesUsed answers from the copy once it has
// been filled. The two powerup counterparts differ in the same way.
int NumDiffConsumablesUsed() {
    return consumableKinds.stored.Get();
}
// Overwrites the count in store and copy but leaves the used flags alone, so setting it to 0 does
// not let a kind already used count again.
void SetNumDiffConsumablesUsed(int value) {
    consumableKinds.Set(value);
}
int NumDiffPowerupsUsed() {
    return powerupKinds.stored.Get();
}
void SetNumDiffPowerupsUsed(int value) {
    powerupKinds.Set(value);
}
int LocalNumDiffConsumablesUsed() {
    return consumableKinds.Get();
}
int LocalNumDiffPowerupsUsed() {
    return powerupKinds.Get();
}

bool CanShowGemVideo() {
    // The wait must be exceeded: after exactly 86400 seconds the answer is still false, and a
    // second later it is true. With no video recorded the stored time is 0, which lies far enough
    // back to allow one.
    return Calendar::UnixSeconds() - kTimeClickedVideo.Get() > kSecondsBetweenGemVideos;
}
// CanShowGemVideo records nothing itself, so the day's wait starts only when this is called.
void GemVideoWatched() {
    kTimeClickedVideo.Set(static_cast<int>(Calendar::UnixSeconds()));
}

bool TimeForFriendUpdate() {
    const std::int64_t now = Calendar::UnixSeconds();
    // With a wait of 600, 600 seconds are too few and 601 are enough. Returning here leaves both
    // the time and the wait as they were.
    if (now - kTimeUpdatedFriends.Get() <= kTimeBeforeNextFriendCheck.Get()) return false;
    // The time and the wait are both renewed before true is returned, so asking uses up the turn.
    // Call this only where the update will follow.
    kTimeUpdatedFriends.Set(static_cast<int>(now));
    kTimeBeforeNextFriendCheck.Set(Random::Range(MinTimeBeforeFriendCheck, MaxTimeBeforeFriendCheck));
    return true;
}

int ShownMonthlyPopup() {
    try {
        // The key is built inside the try as well, since getting the version may be what fails.
        return Preferences::GetInt(MonthlyPopupKey());
    } catch (const std::exception&) {
        // A standard exception is answered with 1 and does not reach the caller.
        return 1;
    }
}

void SetShownMonthlyPopup(int value) {
    try {
        Preferences::SetInt(MonthlyPopupKey(), value);
    } catch (const std::exception&) {
        // Without a version there is no key to keep it under.
    }
}

}  // namespace tandril::PlayerData
