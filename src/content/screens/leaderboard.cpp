/*
 * Builds the ranking dialog with a fixed number of rows and gives the menu a name and score label
 * for each. The menu marks the player by text colour alone; a small element on the dialog watches
 * that colour and tints the row behind it.
 */
#include "menus/leaderboard/leaderboard.h"

#include "content/screens/run_screens.h"
#include "content/ui/screen_kit.h"
#include "menus/leaderboard/leaderboard_menu.h"

namespace tandril::content {

using namespace screen_kit;

namespace {

// One row for each of the runners, plus one.
constexpr int kRows = MultiplayerManager::kRunners + 1;
constexpr float kRowPitch = 56;
constexpr Color kMedals[] = {Palette::Gold, Rgb(0xD5DEEF), Rgb(0xE8955A)};

// Lights up the row whose name is written in the player's colour.
class PlayerHighlight : public ui::Element {
public:
    PlayerHighlight(ui::Image& row, ui::Label& name) : row_(row), name_(name), plain_(row.color) {}

    // The match is on the exact gold that BuildLeaderboardScreen sets as playerTxtColour. If that
    // colour changes, this test must change with it, or no row lights up.
    void Layout() override { row_->color = name_->color == Palette::Gold ? Rgb(0x3DA521) : plain_; }

private:
    Ref<ui::Image> row_;
    Ref<ui::Label> name_;
    Color plain_;
};

MultiplayerMenu::RankHolder AddRow(SceneObject& box, int index) {
    const Color stripe = Palette::Ink.WithAlpha(index % 2 ? 0.25f : 0.45f);
    // Rows are 56 apart and 51 high, leaving a gap of 5: row 0 lies at -100, row 1 at -156.
    ui::Image& row =
        AddImage(box, "Row", Art::Rounded, Top(0, -100 - kRowPitch * index).Size(520, kRowPitch - 5), stripe);
    row.borderScale = 0.7f;
    const bool hasMedal = index < std::ssize(kMedals);
    if (hasMedal) AddImage(row, "Medal", Art::Disc, Left(36, 0).Size(44), kMedals[index]);
    const std::string place = std::to_string(index + 1);
    AddLabel(row, "place" + place, place, hasMedal ? Text::Dark : Text::Small, Left(36, 0).Size(50, 40));
    ui::Label& name =
        AddLabel(row, "name" + place, "", Text::Body, Left(190, 0).Size(220, 44), Palette::White, ui::Align::Left);
    ui::Label& score =
        AddLabel(row, "score" + place, "", Text::Body, Right(-115, 0).Size(190, 44), Palette::White, ui::Align::Right);
    // Added after the stripe is set, because the constructor stores the row's present colour as
    // the one to go back to.
    box.Add<PlayerHighlight>(row, name);
    return {name, score};
}

}  // namespace

MultiplayerMenu& BuildLeaderboardScreen(SceneObject& parent) {
    auto [root, panel, body] = AddScreen(parent, "MultiplayerMenu", Backdrop::Purple);
    auto& menu = root.Add<MultiplayerMenu>();
    menu.Panel = panel;
    menu.disableMainCamera = true;
    menu.playerTxtColour = Palette::Gold;
    menu.defaultTxtColour = Palette::White;

    SceneObject& box = AddDialog(body, "Dialog", "LEADERBOARD", At(0, -20).Size(580, 956)).box;
    menu.closeBtn = AddCloseButton(box, "closeBtn");
    // Rows are appended from the top down, so rankHolders[0] is first place.
    for (int index = 0; index < kRows; ++index) menu.rankHolders.push_back(AddRow(box, index));
    return menu;
}

}  // namespace tandril::content
