#pragma once

namespace tandril {
class MenuEndOfLevel;
class MenuMain2;
class MenuOptions;
class MenuPause;
class MenuPlay;
class MenuResurrection;
class MenuShop;
class MessageBox;
class MultiplayerMenu;
class PreInterMenu;
class RateMeMenu;
class SceneObject;
class TopBarManager;
class ZOZCharaceBikeManager;
}  // namespace tandril

// The layouts of the main menu, of the screens of a run and of the pieces that all screens share. Each adds its screen,
// hidden, under a parent that fills the window.
namespace tandril::content {

TopBarManager& BuildTopBar(SceneObject& parent);
// On a canvas of its own, in front of the game's.
MessageBox& BuildMessageBox();

MenuMain2& BuildMainMenu(SceneObject& parent, TopBarManager& topBar, MenuShop& shop);
// The whirl that hides the cut from the hub to the track. It gives the main menu its `portalHead`.
SceneObject& BuildStartPortal(SceneObject& parent, MenuMain2& mainMenu);
MenuOptions& BuildOptionsScreen(SceneObject& parent);
MultiplayerMenu& BuildLeaderboardScreen(SceneObject& parent);

MenuPlay& BuildHud(SceneObject& parent);
MenuPause& BuildPauseScreen(SceneObject& parent);
MenuResurrection& BuildReviveScreen(SceneObject& parent);
MenuEndOfLevel& BuildEndOfRunScreen(SceneObject& parent, TopBarManager& topBar, ZOZCharaceBikeManager& characters);
RateMeMenu& BuildRatingPrompt(SceneObject& parent);
PreInterMenu& BuildPreInterstitialScreen(SceneObject& parent);

}  // namespace tandril::content
