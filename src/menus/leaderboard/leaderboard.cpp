/*
 * Keeps a ranked list of invented runners in the preferences and shows the player among them. On
 * creation the stored list is loaded and its last runner replaced by a newcomer, or a new list is
 * made when nothing usable is stored; either way the result is saved. Placing and searching rely
 * on ranks running from the highest score to the lowest.
 */
#include "menus/leaderboard/leaderboard.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "engine/storage/culture.h"
#include "engine/storage/preferences.h"
#include "menus/leaderboard/leaderboard_menu.h"
#include "menus/menu_manager.h"
#include "progression/record/player_data.h"

namespace tandril {
namespace {

using Rank = MultiplayerManager::Rank;

constexpr std::string_view kRanksKey = "PlayerRanks";
constexpr int kScoreCeiling = 1'000'000;
constexpr int kLowestLeadingScore = 700'000;
constexpr int kLowestSecondScore = 10'000;

constexpr const char* kNames[] = {
    "Aaron", "Abby",  "Adam",   "Aisha",  "Alex",   "Alice", "Amara", "Amir",  "Anna",  "Arjun",  "Beth",    "Bianca",
    "Boris", "Bruno", "Callum", "Carla",  "Carlos", "Chen",  "Chloe", "Clara", "Daisy", "Daniel", "Dara",    "Diego",
    "Dylan", "Elena", "Eli",    "Emma",   "Eric",   "Eva",   "Farah", "Felix", "Finn",  "Freya",  "Gabriel", "George",
    "Grace", "Greta", "Hana",   "Harry",  "Hassan", "Holly", "Hugo",  "Imani", "Ines",  "Isaac",  "Ivan",    "Ivy",
    "Jack",  "Jade",  "James",  "Jin",    "Jonas",  "Julia", "Kai",   "Karim", "Kate",  "Kenji",  "Kofi",    "Lara",
    "Leo",   "Liam",  "Lily",   "Luca",   "Lucy",   "Marco", "Maria", "Max",   "Maya",  "Mei",    "Nadia",   "Nina",
    "Noah",  "Nora",  "Olga",   "Oliver", "Omar",   "Oscar", "Pablo", "Petra", "Priya", "Quinn",  "Ravi",    "Rosa",
    "Ruby",  "Ryan",  "Sam",    "Sara",   "Sofia",  "Tariq", "Tess",  "Theo",  "Tom",   "Uma",    "Vera",    "Victor",
    "Will",  "Yara",  "Yuki",   "Zoe",
};
static_assert(std::size(kNames) == 100);

// "Zoe,1200" becomes the name Zoe and the score 1200.
std::optional<Rank> ParseRank(const std::string& text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const std::optional<int> score = Culture::ParseInt(text.substr(comma + 1));
    if (!score) return std::nullopt;
    return Rank{text.substr(0, comma), *score};
}

// Nothing unless the text is a whole list.
std::optional<std::vector<Rank>> ParseRanks(const std::string& text) {
    std::vector<Rank> ranks;
    std::istringstream pieces(text);
    for (std::string piece; std::getline(pieces, piece, ';');) {
        Log::Info("{}", piece);
        const std::optional<Rank> rank = ParseRank(piece);
        if (!rank) return std::nullopt;
        ranks.push_back(*rank);
    }
    // The exact count also guarantees GenerateNewScorer a last runner to remove.
    if (ranks.size() != MultiplayerManager::kRunners) return std::nullopt;
    return ranks;
}

int BestScore() {
    return static_cast<int>(PlayerData::BestScore());
}

// An equal score ranks below the older one.
auto PlaceFor(const std::vector<Rank>& ranks, int score) {
    // Among 900, 500 and 100, a score of 500 goes before the 100; one that beats nobody gives
    // end().
    return std::ranges::find_if(ranks, [score](const Rank& rank) { return rank.score < score; });
}

}  // namespace

MultiplayerManager::MultiplayerManager() : namePool(std::begin(kNames), std::end(kNames)) {}

void MultiplayerManager::OnCreated() {
    Instance = this;
    if (!LoadRanks()) GenerateRanks();
    // Saved even after a successful load, because loading has put a newcomer in the list.
    SaveRanks();
}

bool MultiplayerManager::LoadRanks() {
    const std::string text = Preferences::GetString(kRanksKey);
    if (text.empty()) return false;
    std::optional<std::vector<Rank>> stored = ParseRanks(text);
    if (!stored) {
        Log::Warning("MultiplayerManager: \"{}\" cannot be read; making a new leaderboard", kRanksKey);
        return false;
    }
    ranks = std::move(*stored);
    GenerateNewScorer();
    return true;
}

std::string MultiplayerManager::TakeName() {
    const auto drawn = namePool.begin() + Random::Range(0, static_cast<int>(namePool.size()));
    std::string name = std::move(*drawn);
    // Taking the name out of the pool keeps two runners from sharing it.
    namePool.erase(drawn);
    return name;
}

void MultiplayerManager::GenerateRanks() {
    const int leadingScore = Random::Range(kLowestLeadingScore, kScoreCeiling);
    ranks.push_back({TakeName(), leadingScore});
    // The floor drops by one each time, so there is always a score left below the last.
    for (int floor = kLowestSecondScore; ranks.size() < kRunners; --floor) {
        // The floors run from 10,000 down to 9,988 over the 13 draws. Each score is at least its
        // floor, so the next range, which starts one lower, still holds a value.
        ranks.push_back({TakeName(), Random::Range(floor, ranks.back().score)});
    }
}

void MultiplayerManager::GenerateNewScorer() {
    // Read before the removal, since it becomes the lower bound of the newcomer's score.
    const int lowestScore = ranks.back().score;
    ranks.pop_back();
    // After a load the pool still holds all 100 names. Those of the 13 remaining runners go, while
    // the name just removed stays available.
    for (const Rank& rank : ranks) std::erase(namePool, rank.name);
    const Rank newcomer{namePool[Random::Range(0, static_cast<int>(namePool.size()))],
                        Random::Range(lowestScore, kScoreCeiling)};
    ranks.insert(PlaceFor(ranks, newcomer.score), newcomer);
}

void MultiplayerManager::SaveRanks() const {
    std::string text;
    // Writes the form that ParseRanks reads, such as "Abby,900;Tom,500".
    for (const Rank& rank : ranks) text += fmt::format("{}{},{}", text.empty() ? "" : ";", rank.name, rank.score);
    Preferences::SetString(kRanksKey, text);
}

void MultiplayerManager::RequestScores() {
    MultiplayerMenu& screen = *NMenuManager::Manager->m_multiplayer;
    const int playerRow = PlaceFor(ranks, BestScore()) - ranks.cbegin();
    screen.AssignScore(playerRow, "YOU", BestScore(), true);
    for (int i = 0; i < kRunners; ++i) {
        // Runners from the player's row on move down one: with the player in row 3, runner 2 keeps
        // row 2 and runner 3 goes to row 4. Together they fill 15 rows.
        screen.AssignScore(i < playerRow ? i : i + 1, ranks[i].name, ranks[i].score, false);
    }
}

Rank MultiplayerManager::GetNextRival() const {
    const int best = BestScore();
    // Going from the lowest score up, the first runner above best is the nearest; those level with
    // it are passed over.
    const auto rival =
        std::find_if(ranks.rbegin(), ranks.rend(), [best](const Rank& rank) { return rank.score > best; });
    return rival != ranks.rend() ? *rival : Rank{std::string(kNoRival), 0};
}

}  // namespace tandril
