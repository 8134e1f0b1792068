#pragma once

#include <string>

#include "content/ui/placement.h"
#include "menus/widgets/reward_collection.h"

namespace tandril {
class FreeCharPopup;
class IMenu;
class MenuCharacterSelect;
class MenuChests;
class MenuDailyLogin;
class MenuGemMachine;
class MenuShop;
class MenuWelcomePack;
class MoreGamesFreeCoins;
class TandrilHeroWheel;
class TopBarManager;
}  // namespace tandril

// The layouts of the screens on which the player earns and spends. Each adds its screen, hidden, under a parent that
// fills the window. The top bar must have been built already, and must be drawn in front of them.
namespace tandril::content {

MenuWelcomePack& BuildWelcomePackScreen(SceneObject& parent);
MenuChests& BuildChestsScreen(SceneObject& parent, TopBarManager& topBar);
MenuGemMachine& BuildGemMachineScreen(SceneObject& parent, TopBarManager& topBar);
MenuDailyLogin& BuildDailyLoginScreen(SceneObject& parent, TopBarManager& topBar);
TandrilHeroWheel& BuildPrizeWheelScreen(SceneObject& parent, TopBarManager& topBar);
MenuCharacterSelect& BuildCharacterSelectScreen(SceneObject& parent, TopBarManager& topBar);
FreeCharPopup& BuildFreeCharacterScreen(SceneObject& parent);
MenuShop& BuildShopScreen(SceneObject& parent, TopBarManager& topBar);

// The free gift of the more-games panel (500 x 130). Its coins fly to the top bar.
MoreGamesFreeCoins& BuildFreeCoinsWidget(screen_kit::Parent parent, screen_kit::Place place, TopBarManager& topBar);

// For a screen that shows the top bar and no banner.
void ShowTopBarOver(IMenu& menu, screen_kit::Parent body, TopBarManager& topBar);

// A picture (96 x 96 at scale 1) that shows only while it flies between the middles of two pieces, with its bursts.
RewardCollection::AnimationStyle BuildRewardFlight(screen_kit::Parent parent, std::string name, SpritePtr sprite,
                                                   screen_kit::Parent from, screen_kit::Parent to);
// The same for a picture of the layout, which keeps its size until it flies.
RewardCollection::AnimationStyle MakeRewardFlight(ui::Image& picture, screen_kit::Parent from, screen_kit::Parent to);

}  // namespace tandril::content
