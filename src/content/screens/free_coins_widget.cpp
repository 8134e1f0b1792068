/*
 * Builds a card that offers a free reward and wires it to a MoreGamesFreeCoins, including flights
 * to the coin and gem counters of the top bar. A small component on the timer's text hides the
 * button's caption while the timer shows, so switching the timer is enough to swap the two.
 */
#include "content/screens/reward_screens.h"
#include "content/ui/screen_kit.h"
#include "menus/top_bar.h"
#include "progression/rewards/more_games_free_coins.h"

namespace tandril::content {

using namespace screen_kit;

namespace {

// Hides another piece for as long as its own object shows.
class Replaces : public Component {
public:
    explicit Replaces(SceneObject& other) : other_(other) {}

    void OnEnabled() override { other_->SetActive(false); }
    // The other piece may already be gone when this runs as the screen is torn down, hence the
    // test.
    void OnDisabled() override {
        if (other_) other_->SetActive(true);
    }

private:
    Ref<SceneObject> other_;
};

}  // namespace

MoreGamesFreeCoins& BuildFreeCoinsWidget(Parent parent, Place place, TopBarManager& topBar) {
    ui::Image& card = AddPanel(parent, "freeCoins", Surface::CardGold, place.OrSize(500, 130));
    auto& widget = card.Object().Add<MoreGamesFreeCoins>();
    widget.images = {Icon::CoinsMedium, Icon::Emblems, Icon::Key};

    widget.rewardSprite = AddIcon(card, "rewardSprite", Icon::CoinsMedium, Left(68, 4).Size(96));
    widget.amountText = AddLabel(card, "amountText", "", Text::Title, Left(182, 4).Size(120, 64));
    widget.button = AddButton(card, "button", Role::Main, "FREE", Right(-126, 4).Size(216, 88));
    widget.tick = AddIcon(card, "tick", Icon::TickGreen, Left(100, -26).Size(52)).Object();

    // While the lock runs, the countdown takes the place of the button's caption.
    widget.timerText = AddLabel(card, "timerText", "", Text::Heading, Right(-126, 9).Size(180, 52));
    widget.timerText->Object().Add<Replaces>(CaptionOf(*widget.button).Object());

    widget.coinAnim = BuildRewardFlight(card, "Flight", Icon::CoinsMedium, *widget.rewardSprite, *topBar.coinsCount);
    // Copies the finished coin flight, so both use one flying picture and differ in the target
    // alone.
    widget.gemAnim = widget.coinAnim;
    widget.gemAnim.endTarget = topBar.gemsCount->Rectangle();
    return widget;
}

}  // namespace tandril::content
