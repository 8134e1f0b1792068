/*
 * Builds the daily reward screen, which has a calendar of days and a claim panel, and hands their
 * parts to a MenuDailyLogin. The reward list is loaded into the menu first, since the calendar
 * makes one tile for each entry and keeps the tiles in the same order. The claim panel then
 * prepares three reward flights that share one picture and differ in where they end.
 */
#include <fmt/format.h>

#include "content/screens/reward_screens.h"
#include "content/tables/economy_tables.h"
#include "content/ui/screen_kit.h"
#include "menus/top_bar.h"
#include "progression/rewards/daily_login_menu.h"

namespace tandril::content {

using namespace screen_kit;

namespace {

constexpr int kColumns = 3;
constexpr float kTileWidth = 164, kTileHeight = 196, kGap = 12;

// The seventh day has a row to itself.
SceneObject& AddDayTile(Parent box, int day) {
    // Days count from 0, so 0 to 2 fill row 0, 3 to 5 fill row 1, and day 6 starts row 2, which is
    // laid out as one wide tile. The layout has room for seven entries: an eighth would also fall
    // on row 2, on top of the seventh.
    const int row = day / kColumns;
    const bool wide = row == 2;
    // The three rows fall at -240, -448 and -656. The wide tile is 3 * 176 - 12 = 516 across, the
    // same as three narrow tiles with the gaps between them.
    const Place rowMiddle = Top(0, -240 - static_cast<float>(row) * (kTileHeight + kGap));
    const Place place =
        wide ? rowMiddle.Size(kColumns * (kTileWidth + kGap) - kGap, kTileHeight)
             : InRow(rowMiddle, day % kColumns, kColumns, kTileWidth + kGap).Size(kTileWidth, kTileHeight);
    const std::string name = fmt::format("Day{}", day + 1);
    ui::Image& tile = AddPanel(box, name, Surface::Card, place);

    AddLabel(tile, name + "Caption", "", Text::Dark, Top(0, -28).Size(140, 34));
    AddIcon(tile, "Picture", Icon::Coin, wide ? At(-64, -12).Size(128) : At(0, 4).Size(96));
    // The tick is a child of this shade, so switching the one object shows or hides both.
    ui::Image& collected = AddImage(tile, "Collected", Art::Rounded, Fill(2), Palette::Ink.WithAlpha(0.45f));
    AddIcon(collected, "Tick", Icon::TickGreen, At(0, 4).Size(84));
    AddLabel(tile, name + "Amount", "", wide ? Text::Huge : Text::Heading,
             wide ? At(76, -12).Size(140, 100) : Bottom(0, 34).Size(140, 44));
    if (wide) AddSparkles(tile, "Sparkles", At(-64, -12).Size(170), Palette::Gold);
    return tile.Object();
}

void AddCalendar(MenuDailyLogin& menu, Parent body) {
    SceneObject& box = AddDialog(body, "rewardsPanel", "DAILY REWARD", At(0, -10).Size(596, 930)).box;
    menu.rewardsPanel = box;
    AddLabel(box, "Hint", "Come back every day for more!", Text::Body, Top(0, -102).Size(520, 42));
    // Tile n belongs to reward n, so the two lists must keep the same order. std::ssize gives a
    // signed count to compare with the int.
    for (int day = 0; day < std::ssize(menu.dailyLoginRewards); ++day)
        menu.dailyLoginObjects.push_back(AddDayTile(box, day));
    menu.claimButton = AddButton(box, "claimButton", Role::Main, "CLAIM", Bottom(0, 94).Size(340, 104));
    Animate(*menu.claimButton, Motion::Pulse);
}

void AddClaimPanel(MenuDailyLogin& menu, Parent body, TopBarManager& topBar) {
    SceneObject& claim = AddGroup(body, "claimPanel");
    menu.claimPanel = claim;
    AddRibbon(claim, "ClaimTitle", "TODAY'S REWARD", At(0, 400));
    SceneObject& centre = AddGroup(claim, "Reward", At(0, 90).Size(1));
    AddImage(centre, "Glow", Art::Glow, At(0, 0).Size(560), Palette::White.WithAlpha(0.7f));
    menu.starBurst = AddImage(centre, "starBurst", Art::Rays, At(0, 0).Size(600), Palette::Gold).Object();
    menu.rewardAmount = AddLabel(claim, "rewardAmount", "", Text::Huge, At(0, -120), Palette::Gold);
    menu.doubleButton = AddVideoButton(claim, "doubleButton", "DOUBLE IT", At(0, -270).Size(400, 108));
    menu.collectButton = AddButton(claim, "collectButton", Role::Main, "COLLECT", At(0, -395).Size(400, 108));

    // One picture makes all three flights. A chest has no counter on this screen, so it leaves by the bottom.
    menu.rewardIcon = AddIcon(centre, "rewardIcon", Icon::Coin, At(0, 0).Size(270));
    const auto flight = MakeRewardFlight(*menu.rewardIcon, centre, *topBar.coinsCount);
    // Each flight is a copy, so changing an end target below leaves the others alone. The coin
    // flight keeps the coin counter as its target.
    menu.coinRewardAnimation = menu.gemRewardAnimation = menu.otherRewardAnimation = flight;
    menu.gemRewardAnimation.endTarget = topBar.gemsCount->Rectangle();
    menu.otherRewardAnimation.endTarget = ui::RectTransform::Of(AddGroup(claim, "ChestExit", Bottom(0, 60).Size(1)));
}

}  // namespace

MenuDailyLogin& BuildDailyLoginScreen(SceneObject& parent, TopBarManager& topBar) {
    auto [root, panel, body] = AddScreen(parent, "MenuDailyLogin", Backdrop::Purple);
    auto& menu = root.Add<MenuDailyLogin>();
    menu.Panel = panel;
    ShowTopBarOver(menu, body, topBar);
    menu.dailyLoginRewards = DailyRewards();
    AddCalendar(menu, body);
    AddClaimPanel(menu, body, topBar);
    return menu;
}

}  // namespace tandril::content
