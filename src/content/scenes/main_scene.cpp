#include "content/scenes/main_scene.h"

#include "content/scenes/economy.h"

namespace tandril::content {
namespace {

// Components are created, and then have their frames, in the order of this list.
void BuildMainScene() {
    // First, because the others read the characters and the chests as soon as they are created.
    BuildEconomy();
}

}  // namespace

SceneDefinition MainScene() { return {.build = BuildMainScene}; }

}  // namespace tandril::content
