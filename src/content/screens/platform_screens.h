#pragma once

namespace tandril {
class BVConsentForm;
class LoadGame;
class LoadWebGame;
class MoskelMoreGamesManager;
class SceneObject;
class SliderAgePage;
class TopBarManager;
class VideoRewardHelper;
}  // namespace tandril

// Each builds one screen under `parent`, which must fill the window.
namespace tandril::content {

// The run controller's `AgePage` is the result's `Parent`.
SliderAgePage& BuildAgePage(SceneObject& parent);
BVConsentForm& BuildConsentForm(SceneObject& parent);
MoskelMoreGamesManager& BuildMoreGamesScreen(SceneObject& parent, TopBarManager& topBar);
// The rewarded-video helper with its loading overlay.
VideoRewardHelper& BuildVideoLoadingScreen(SceneObject& parent);

LoadGame& BuildLoaderScreen(SceneObject& parent);
LoadWebGame& BuildWebLoaderScreen(SceneObject& parent);

// Gives the advertising kit its three layouts.
void RegisterAdvertCards();

}  // namespace tandril::content
