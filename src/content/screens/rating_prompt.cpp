/*
 * Builds the rating prompt as three dialog pages on one dimmed screen: a question, a thank-you
 * with a gift, and a request to rate. AddPage gives each page the same frame of title, rays and
 * text, and the builder adds its picture and buttons. The pages lie on top of each other in the
 * middle of the screen, so only one of them can usefully show at a time. The RateMeMenu on the
 * root gets each page and button, and no click is handled here.
 */
#include "menus/run/rating_prompt.h"

#include "content/screens/run_screens.h"
#include "content/ui/screen_kit.h"

namespace tandril::content {

using namespace screen_kit;

namespace {

// The name is also the prefix of the text's own name, so "PartOne" yields a label "PartOneText".
// The rays' centre is the place where the first two pages put their picture.
SceneObject& AddPage(SceneObject& body, const std::string& name, std::string title, std::string text, float height) {
    SceneObject& box = AddDialog(body, name, std::move(title), At(0, 0).Size(560, height)).box;
    AddRays(box, "Rays", Top(0, -186).Size(320));
    AddLabel(box, name + "Text", std::move(text), Text::Body, Top(0, -346).Size(470, 96)).fontSize = 34;
    return box;
}

}  // namespace

RateMeMenu& BuildRatingPrompt(SceneObject& parent) {
    auto [root, panel, body] = AddScreen(parent, "RateMeMenu", Backdrop::Dim);
    auto& menu = root.Add<RateMeMenu>();
    menu.Panel = panel;
    const Place picture = Top(0, -186).Size(180);

    SceneObject& question = AddPage(body, "PartOne", "HAVING FUN?", "Are you enjoying\nTandril Run?", 560);
    menu.PartOne = question;
    Animate(AddIcon(question, "Heart", Icon::Heart, picture), Motion::Pulse);
    menu.NoBtn = AddButton(question, "NoBtn", Role::Danger, "NO", Bottom(-126, 88).Size(236, 96));
    menu.YesBtn = AddButton(question, "YesBtn", Role::Main, "YES!", Bottom(126, 88).Size(236, 96));

    // The number comes from the menu's constant, so the text follows when the gift is changed.
    const std::string thanks = fmt::format("Here are {} emblems,\nwith our thanks!", RateMeMenu::kFirstYesGift);
    SceneObject& gift = AddPage(body, "PartTwo", "THANK YOU!", thanks, 560);
    menu.PartTwo = gift;
    Animate(AddIcon(gift, "Emblems", Icon::Emblems, picture), Motion::Bob);
    menu.OkayBtn = AddButton(gift, "OkayBtn", Role::Main, "OKAY", Bottom(0, 88));

    // This page is taller because it has two rows of buttons: the lower row ends 122 above the
    // bottom edge and RATE begins at 136.
    SceneObject& request = AddPage(body, "PartThree", "RATE US", "Would you take a moment to rate the game?", 650);
    menu.PartThree = request;
    constexpr int kStars = 5;
    for (int star = 0; star < kStars; ++star) {
        // Integer division makes star 2 the middle one, so the distances run 2, 1, 0, 1, 2. The
        // stars then sit at -204, -183, -176, -183, -204 with sizes 88, 102, 116, 102, 88, which
        // makes an arch. An even count would have no middle star.
        const float fromMiddle = std::abs(star - kStars / 2);
        const Place place = Top(0, -176 - 7 * fromMiddle * fromMiddle).Size(116 - 14 * fromMiddle);
        AddIcon(request, "Star", Icon::Star, InRow(place, star, kStars, 98));
    }
    // The width of 488 spans the two buttons below exactly, from -126 - 118 to 126 + 118.
    menu.RateBtn = AddButton(request, "RateBtn", Role::Main, "RATE", Bottom(0, 186).Size(488, 100));
    menu.NeverBtn = AddButton(request, "NeverBtn", Role::Danger, "NEVER", Bottom(-126, 82).Size(236, 80));
    menu.LaterBtn = AddButton(request, "LaterBtn", Role::Secondary, "LATER", Bottom(126, 82).Size(236, 80));
    return menu;
}

}  // namespace tandril::content
