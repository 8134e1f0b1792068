/*
 * Registers the two start-up scenes, each of which builds its loader screen on a canvas of its own
 * when its callback runs, and adds the advert cards straight away.
 */
#include "content/scenes/preloader_scene.h"

#include "content/screens/platform_screens.h"
#include "content/ui/screen_kit.h"
#include "engine/scene/scenes.h"

namespace tandril::content {
namespace {

SceneObject& AddLoaderCanvas() {
    return screen_kit::MakeCanvas(SceneObject::Create("LoaderCanvas")).Object();
}

}  // namespace

void RegisterStartUpScenes() {
    Scenes::Register("preloader", {[] { BuildLoaderScreen(AddLoaderCanvas()); }, {}});
    Scenes::Register("webloader", {[] { BuildWebLoaderScreen(AddLoaderCanvas()); }, {}});
    RegisterAdvertCards();
}

}  // namespace tandril::content
