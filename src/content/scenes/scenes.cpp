#include "content/scenes/scenes.h"

#include "content/characters/characters.h"
#include "content/scenes/main_scene.h"
#include "content/scenes/preloader_scene.h"
#include "engine/scene/scenes.h"

namespace tandril::content {

void RegisterContent() {
    RegisterCharacterResources();
    RegisterStartUpScenes();
    Scenes::Register("main", MainScene());
    // The web loader's name for the game.
    Scenes::Register("Demo", MainScene());
}

}  // namespace tandril::content
