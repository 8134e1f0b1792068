#include <utility>

#include "content/screens/reward_screens.h"
#include "content/ui/screen_kit.h"
#include "menus/menu.h"
#include "menus/top_bar.h"

namespace tandril::content {

using namespace screen_kit;

namespace {

// A flight stops with its screen, and its picture must not hang in the air when that screen comes back.
class GoneWhenInterrupted : public Component {
    void OnDisabled() override { Object().SetActive(false); }
};

}  // namespace

RewardCollection::AnimationStyle MakeRewardFlight(ui::Image& picture, Parent from, Parent to) {
    SceneObject& object = picture.Object();
    auto& flight = object.Add<RewardCollection>();
    flight.onExit.Subscribe(&flight, [&object] { object.SetActive(false); });

    RewardCollection::AnimationStyle style;
    style.rewardAnimationObject = flight;
    style.sprite = picture.sprite;
    style.startTarget = ui::RectTransform::Of(*from);
    style.endTarget = ui::RectTransform::Of(*to);
    // It lands at the size of a counter's icon.
    style.endSize = Vec2(48 / picture.Rectangle().Size().y);
    style.curveStrength = -160;
    style.startParticleSystem = AddBurst(*object.Parent(), object.Name() + "Start", At(0, 0));
    style.endParticleSystem = AddBurst(*object.Parent(), object.Name() + "End", At(0, 0));
    return style;
}

RewardCollection::AnimationStyle BuildRewardFlight(Parent parent, std::string name, SpritePtr sprite, Parent from,
                                                   Parent to) {
    ui::Image& picture = AddIcon(parent, std::move(name), std::move(sprite), At(0, 0));
    picture.Object().SetActive(false);
    picture.Object().Add<GoneWhenInterrupted>();
    return MakeRewardFlight(picture, from, to);
}

void ShowTopBarOver(IMenu& menu, Parent body, TopBarManager& topBar) {
    menu.TopBar = topBar;
    // Without a block of its own to move, a screen leaves the top bar wherever the last banner put it.
    menu.bannerAdjustments = ui::RectTransform::Of(AddGroup(body, "BannerBlock"));
}

}  // namespace tandril::content
