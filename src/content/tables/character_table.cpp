#include <fmt/format.h>

#include "content/characters/characters.h"
#include "content/tables/economy_tables.h"
#include "progression/characters/character_data.h"
#include "progression/characters/character_rewards.h"

namespace tandril::content {
namespace {

enum class Source { Free, GemMachine, Coins, CoinsOrVideos, SiblingGame };

struct Row {
    Source source;
    int price;
    int multiplierBonus;
    float magnetSeconds;
    float doubleCoinsSeconds;
    int videos;
    std::string_view description;
};

// By id. The welcome pack and a few good runs buy the cheapest; the dearer ones keep their power-ups longer. Id 4
// takes more videos here than in its weekly offer, which keeps a count of its own.
constexpr Row kCharacters[] = {
    {Source::Free, 0, 0, 10, 10, 0, "Small cape, big heart."},
    {Source::GemMachine, 0, 0, 11, 11, 0, "At home in the jungle."},
    {Source::GemMachine, 0, 0, 12, 12, 0, "At home in the desert."},
    {Source::GemMachine, 0, 0, 13, 13, 0, "At home in the city."},
    {Source::CoinsOrVideos, 12000, 2, 13, 12, 30, "Always in the spotlight."},
    {Source::Coins, 2500, 1, 11, 10, 0, "Keen to get going."},
    {Source::Coins, 5000, 1, 10, 12, 0, "Has an eye for a coin."},
    {Source::CoinsOrVideos, 7500, 2, 12, 12, 5, "Never misses a show."},
    {Source::Coins, 15000, 3, 14, 13, 0, "In it for the long run."},
    {Source::SiblingGame, 0, 0, 14, 14, 0, "A visitor from Ferrowin."},
    {Source::Coins, 20000, 4, 16, 14, 0, "Magnets last 16 seconds."},
    {Source::Coins, 30000, 5, 15, 18, 0, "Double coins last 18 seconds."},
};
static_assert(std::size(kCharacters) == kCharacterCount && kCharacterCount == CharacterIds::kCount);

// Stored values go by the id, so that a character can be renamed without the player losing it.
std::string KeyOf(int id) {
    return fmt::format("Character{}", id);
}

}  // namespace

void DescribeCharacter(CharacterData& character, int id) {
    const Row& row = kCharacters[id];
    character.CharacterId = id;
    character.PosOnBar = id;
    character.Name = CharacterName(id);
    character.Description = row.description;
    character.m_SaveType = CharacterData::SaveType::BasicScramble;
    character.UnlockKey = KeyOf(id) + "Unlocked";
    character.IsFree = character.isUnlocked = row.source == Source::Free;
    character.isHouseUnlockable = row.source == Source::GemMachine;
    character.IsSpecial = row.source == Source::SiblingGame;
    character.Price = row.price;
    character.MultiplierBonus = row.multiplierBonus;
    character.Seconds_Magnet = row.magnetSeconds;
    character.Seconds_DoubleCoins = row.doubleCoinsSeconds;
}

std::vector<MKCharacterRewards::CharacterReward> VideoCharacters() {
    std::vector<MKCharacterRewards::CharacterReward> offers;
    for (int id = 0; id < kCharacterCount; ++id) {
        if (kCharacters[id].source == Source::CoinsOrVideos) offers.push_back({KeyOf(id), id, kCharacters[id].videos});
    }
    return offers;
}

}  // namespace tandril::content
