#pragma once

namespace tandril {
class BVConsentForm;
class LoadGame;
class LoadWebGame;
class MoskelMoreGamesManager;
class SceneObject;
class SliderAgePage;
class VideoRewardHelper;
}  // namespace tandril

// Each builds one screen under `parent`, which must fill the window.
namespace tandril::content {

// The run controller's `AgePage` is the result's `Parent`.
SliderAgePage& BuildAgePage(SceneObject& parent);
BVConsentForm& BuildConsentForm(SceneObject& parent);
// The caller sets its `TopBar`.
MoskelMoreGamesManager& BuildMoreGamesScreen(SceneObject& parent);
// The rewarded-video helper with its loading overlay.
VideoRewardHelper& BuildVideoLoadingScreen(SceneObject& parent);

LoadGame& BuildLoaderScreen(SceneObject& parent);
LoadWebGame& BuildWebLoaderScreen(SceneObject& parent);

}  // namespace tandril::content
