#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/services/remote_config.h"

namespace tandril {

namespace ui {
class Image;
}
struct SceneLoad;

// Rates the device, sets up the remote configuration and loads the scene "main" behind a progress bar. The scene
// "preloader" owns it.
class LoadGame : public Component {
public:
    // The fetch may outlive the loader.
    static void FetchDataAsync();
    static void FetchComplete(RemoteConfig::FetchOutcome fetchTask);

    void OnFirstFrame() override;

    Ref<ui::Image> loadingBar;
    Ref<SceneObject> logo;

private:
    void Continue(RemoteConfig::DependencyStatus status);
    Routine Load();

    std::shared_ptr<SceneLoad> op;
};

}  // namespace tandril
