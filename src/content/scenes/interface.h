#pragma once

namespace tandril {
class NMenuManager;
class RateMeMenu;
class SceneObject;
class VideoRewardHelper;
class ZOZCharaceBikeManager;
namespace ui {
class Canvas;
}
}  // namespace tandril

namespace tandril::content {

// What the rest of the scene "main" is wired to.
struct InterfaceParts {
    ui::Canvas& canvas;
    NMenuManager& manager;
    SceneObject& agePage;
    SceneObject& portal;
    RateMeMenu& ratingPrompt;
    VideoRewardHelper& videoRewards;
};

// Adds every screen and the menu manager. Call it after the run controller has been added: the manager shows the main
// menu in its first frame, and by then the run controller must have had its own.
InterfaceParts BuildInterface(ZOZCharaceBikeManager& characters);

}  // namespace tandril::content
