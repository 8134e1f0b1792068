#include "content/scenes/scenes.h"

#include "content/characters/characters.h"
#include "content/scenes/main_scene.h"
#include "content/scenes/preloader_scene.h"
#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"
#include "track/world/game_data.h"

namespace tandril::content {

void RegisterContent() {
    RegisterCharacterResources();
    RegisterStartUpScenes();
    Scenes::Register("main", MainScene());
    // The web loader's name for the game.
    Scenes::Register("Demo", MainScene());
    // Outside a run, in the menus, a pause or the end of a run, the picture may change unseen.
    Rendering::SetCalm([] { return GameData::GameState != GameState::Playing; });
}

}  // namespace tandril::content
