#pragma once

#include <string>
#include <string_view>

// The persisted player record: settings, currencies, statistics and flags, each one value of the preference store.
// Every setter writes through at once; SaveAll makes what was written durable.
namespace tandril::PlayerData {

inline constexpr float DefaultSensitivity = 0.5f;
inline constexpr float DefaultMusicLevel = 1.0f;
inline constexpr float DefaultSoundLevel = 1.0f;
inline constexpr int MinTimeBeforeFriendCheck = 10;
inline constexpr int MaxTimeBeforeFriendCheck = 100;
inline constexpr int ResurrectionGemPrice = 5;
inline constexpr std::string_view DoubleCoinsKey = "dblCoins";
inline constexpr std::string_view SAVED_NUMBER_OF_RUNS = "SAVEDNUMBEROFRUNS";

void SaveAll();
// Whether the key is one of the save's, as stored: the record's and the fixed keys of the store's other owners. A file
// that holds none of them is not this game's save. Every save the game writes holds many, from its first load on.
bool IsSaveKey(std::string_view key);

// A secure value that was edited outside the game reads back as its default.
int GetIntSecure(std::string_view key, int defaultValue = 0);
void SetIntSecure(std::string_view key, int value);
bool GetBoolSecure(std::string_view key, bool defaultValue = false);
void SetBoolSecure(std::string_view key, bool value);

// Settings.
float Sensitivity();
void SetSensitivity(float value);
float Sound();
void SetSound(float value);
float Music();
void SetMusic(float value);
bool VibrationsAllowed();
void SetVibrationsAllowed(bool value);  // Flushes the store.

// Currencies and consumables. Gems is the premium currency, which the player sees as tokens or emblems.
int Coins();
void SetCoins(int value);
int Gems();
void SetGems(int value);
int CoinDoubler();
void SetCoinDoubler(int value);  // Flushes the store.
int Lasers();
void SetLasers(int value);
int Invis();
void SetInvis(int value);
int Helmet();
void SetHelmet(int value);
int SuperBoost();
void SetSuperBoost(int value);
int DeathRocket();
void SetDeathRocket(int value);
int ScoreBoost();
void SetScoreBoost(int value);

// Statistics. The two scores are stored as whole numbers.
float BestScore();
void SetBestScore(float value);
float TotalScore();
void SetTotalScore(float value);
int FurthestDistance();
void SetFurthestDistance(int value);
int MostCoins();
void SetMostCoins(int value);
int TotalDistance();
void SetTotalDistance(int value);
int TotalCoins();
void SetTotalCoins(int value);
int TimesDied();
void SetTimesDied(int value);
int NumTimesPlayed();
void SetNumTimesPlayed(int value);  // Flushes the store.
int RunsDone();
void SetRunsDone(int value);
int SavedNumberOfRuns();
void SetSavedNumberOfRuns(int value);
float GrindingTime();
void SetGrindingTime(float value);
int ChestsOpened();
void SetChestsOpened(int value);
int ChestVideosWatched();
void SetChestVideosWatched(int value);
int BoardsUsed();
void SetBoardsUsed(int value);

// Flags and progress markers.
int Tutorial();
void SetTutorial(int value);
bool HasRated();
void SetHasRated(bool value);
int AskedToRate();
void SetAskedToRate(int value);
bool Revived();
void SetRevived(bool value);
bool AssignedAge();
void SetAssignedAge(bool value);
bool FirstTime();
void SetFirstTime(bool value);
bool PlayedBefore();
void SetPlayedBefore(bool value);  // Flushes the store.

// Daily login.
int CurrentDay();
void SetCurrentDay(int value);
std::string NextRewardDeadline();
void SetNextRewardDeadline(const std::string& value);
std::string DailyStartDate();
void SetDailyStartDate(const std::string& value);
std::string LastSignInDate();
void SetLastSignInDate(const std::string& value);
int GetRewardCollected(int day);
void SetRewardCollected(int day, int value);

// Runs started with one character. Numbers go from 1 to kRunCounters: the character with id n counts under n + 1.
inline constexpr int kRunCounters = 17;
int TimesRanChar(int number);
void SetTimesRanChar(int number, int value);

// Read from the store once and then cached, because a run asks every frame.
bool CompletedTutorial();
void SetCompletedTutorial(bool value);
int CharacterSelected();
void SetCharacterSelected(int id);

// Kinds of consumable and power-up ever used. Setting one for the first time raises its count; none is ever cleared.
bool HelmetUsed();
void SetHelmetUsed(bool value);
bool SuperBoostUsed();
void SetSuperBoostUsed(bool value);
bool PickedUpMagnet();
void SetPickedUpMagnet(bool value);
bool PickedUpScoreMultiplier();
void SetPickedUpScoreMultiplier(bool value);
bool PickedUpJetpack();
void SetPickedUpJetpack(bool value);
int NumDiffConsumablesUsed();
void SetNumDiffConsumablesUsed(int value);
int NumDiffPowerupsUsed();
void SetNumDiffPowerupsUsed(int value);

// The two counts as held in memory, for the achievement feeders.
int LocalNumDiffConsumablesUsed();
int LocalNumDiffPowerupsUsed();

// Pacing by the wall clock.
bool CanShowGemVideo();
void GemVideoWatched();
bool TimeForFriendUpdate();

// Kept per version of the app; reads 1 while the version cannot be had.
int ShownMonthlyPopup();
void SetShownMonthlyPopup(int value);

}  // namespace tandril::PlayerData
