/*
 * Builds the message dialog on a canvas of its own, so it takes no parent. Every part a message
 * might need is created once, and the MessageBox gets a reference to each.
 */
#include "menus/message_box.h"

#include "content/screens/run_screens.h"
#include "content/ui/screen_kit.h"

namespace tandril::content {

using namespace screen_kit;

MessageBox& BuildMessageBox() {
    ui::Canvas& canvas = MakeCanvas(SceneObject::Create("Messages"));
    // Places this canvas above those with a sorting order of 0.
    canvas.sortingOrder = 1;
    auto [root, panel, body] = AddScreen(canvas, "MessageBox", Backdrop::Dim);
    auto& dialog = canvas.Object().Add<MessageBox>();
    dialog.panel = panel;

    // The picture stands above the box, which is then the same with and without one.
    dialog.starburst = AddRays(body, "starburst", At(0, 290).Size(520));
    dialog.image = AddIcon(body, "image", Icon::Gift, At(0, 300).Size(220));
    auto [box, title] = AddDialog(body, "Dialog", "", At(0, -60).Size(570, 430));
    title.Object().SetName("title");
    dialog.title = title;
    ui::Image& well = AddPanel(box, "Well", Surface::Inset, Top(0, -178).Size(500, 200));
    dialog.description = AddLabel(well, "description", "", Text::Body, Fill(22, 14, 22, 14));
    dialog.description->fontSize = 34;

    constexpr float kButtonY = 84;
    // The buttons share one row. NO and YES leave 20 between them, while OKAY and WATCH are
    // centred across that gap, so a message can use either the pair or one of the centred buttons,
    // but not both.
    dialog.noBtn = AddButton(box, "noBtn", Role::Danger, "NO", Bottom(-128, kButtonY).Size(236, 96));
    dialog.yesBtn = AddButton(box, "yesBtn", Role::Main, "YES", Bottom(128, kButtonY).Size(236, 96));
    dialog.okayBtn = AddButton(box, "okayBtn", Role::Main, "OKAY", Bottom(0, kButtonY));
    dialog.yesAdBtn = AddVideoButton(box, "yesAdBtn", "WATCH", Bottom(0, kButtonY).Size(330, 96));
    dialog.exitBtn = AddCloseButton(box, "exitBtn");
    return dialog;
}

}  // namespace tandril::content
