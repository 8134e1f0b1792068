/*
 * Creates the object "Economy" with the level-up, video and timed rewards on it, and below it a
 * child object for each character. It hands back the character registry, so the caller can pass it
 * on to the interface without searching the scene.
 */
#include "content/scenes/economy.h"

#include "content/characters/characters.h"
#include "content/tables/economy_tables.h"
#include "engine/scene/scene_object.h"
#include "progression/characters/character_data.h"
#include "progression/characters/character_rewards.h"
#include "progression/economy/resource_manager.h"
#include "progression/rewards/timed_rewards.h"
#include "track/world/character_registry.h"

namespace tandril::content {
namespace {

ZOZCharaceBikeManager& AddCharacters(SceneObject& parent) {
    SceneObject& roster = parent.AddChild("Characters");
    auto& registry = roster.Add<ZOZCharaceBikeManager>();
    for (int id = 0; id < kCharacterCount; ++id) {
        const std::string name(CharacterName(id));
        DescribeCharacter(roster.AddChild(name).Add<CharacterData>(), id);
        // The registry gets a folder and a name, not the object made above. Entries are appended
        // in id order, so the loop has to count up for positions to follow the ids.
        registry.characters.emplace_back(std::string(kCharacterFolder), name);
    }
    return registry;
}

}  // namespace

ZOZCharaceBikeManager& BuildEconomy() {
    SceneObject& root = SceneObject::Create("Economy");
    ZOZCharaceBikeManager& registry = AddCharacters(root);

    auto& economy = root.Add<ResourceManager>();
    economy.levelUpRewards = LevelRewards();
    economy.sparkleHead = CharacterPortrait(CharacterIds::kFreeOffer);
    root.Add<MKCharacterRewards>().characterRewards = VideoCharacters();
    root.Add<MKTimedRewards>().timedRewards = PlayTimeRewards();
    return registry;
}

}  // namespace tandril::content
