#include "platform/promotion/more_games.h"

#include "content/screens/platform_screens.h"
#include "content/screens/reward_screens.h"
#include "content/ui/screen_kit.h"
#include "menus/top_bar.h"
#include "progression/rewards/more_games_free_coins.h"

namespace tandril::content {

using namespace screen_kit;

namespace {

// The panel places tiles 160 apart across and 140 down.
constexpr float kTileSide = 132;

void BuildTile(SceneObject& root) {
    PlaceAt(root, At(0, 0).Size(kTileSide));
    auto& button = AddTouchArea(root, "GameTile");
    AddPanel(button, "Card", Surface::Card, Fill());
    root.Add<MoskelMoreGamesRenderer>().picture = AddIcon(button, "Picture", Icon::MoreGames, Fill(12));
}

// Nine sockets, of which tiles take up to six. The first is never taken, so it shows this game.
SceneObject& AddTileRack(Parent shelf) {
    SceneObject& rack = AddGroup(shelf, "adParent", At(0, 100).Size(1));
    for (int socket = 0; socket < 9; ++socket) {
        const Place place = InColumn(InRow(At(0, -100), socket % 3, 3, 160), socket / 3, 3, 140).Size(kTileSide - 8);
        auto& well = AddImage(rack, "Socket", Art::Rounded, place, Palette::Ink.WithAlpha(0.3f));
        if (socket == 0) AddIcon(well, "ThisGame", Art::Logo, Fill(2));
    }
    rack.SetActive(false);
    return rack;
}

SceneObject& AddNoGamesNotice(Parent shelf) {
    SceneObject& notice = AddGroup(shelf, "noGamesNotice");
    Animate(AddIcon(notice, "Icon", Icon::MoreGames, At(0, 60).Size(190)), Motion::Bob);
    AddLabel(notice, "NoGamesText", "No new games just now.\nCome back soon!", Text::Body, At(0, -105).Size(460, 90),
             Palette::Pale);
    return notice;
}

}  // namespace

MoskelMoreGamesManager& BuildMoreGamesScreen(SceneObject& parent, TopBarManager& topBar) {
    auto [root, panel, body] = AddScreen(parent, "MoskelMoreGamesManager", Backdrop::Teal);
    auto& screen = root.Add<MoskelMoreGamesManager>();
    screen.Panel = panel;
    screen.TopBar = topBar;
    screen.ShouldShowSettings = true;
    screen.disableMainCamera = true;

    // Without this the top bar would stay where the last screen's banner left it.
    SceneObject& contents = AddGroup(body, "bannerAdjustments");
    screen.bannerAdjustments = ui::RectTransform::Of(contents);

    // High enough to clear the back button when a banner pushes it down.
    auto [box, title] = AddDialog(contents, "Dialog", "MORE GAMES", At(0, 40).Size(580, 750));
    auto& shelf = AddPanel(box, "Shelf", Surface::Inset, Bottom(0, 274).Size(500, 460));
    screen.noGamesNotice = AddNoGamesNotice(shelf);
    screen.adParent = AddTileRack(shelf);
    screen.houseAdTemplateNew = MakeTemplate("HouseAd", BuildTile);
    screen.freeCoins = BuildFreeCoinsWidget(box, Top(0, -160), topBar);
    screen.back = AddBackButton(body, "back");
    return screen;
}

}  // namespace tandril::content
