/*
 * Asks for a name and hands an acceptable one to the dialog's own Confirm. Open fills the field
 * from ProposedName, edits refresh the duplicate check, and the button checks once more before it
 * confirms and closes. Whatever ProposedName reads must therefore be set before Open.
 */
#include "editor/windows/name_dialogs.h"

#include "editor/objects/segment_instance.h"
#include "editor/server/protocol.h"
#include "editor/settings.h"
#include "editor/shell/editor.h"
#include "editor/shell/level_link.h"
#include "editor/utility.h"

namespace tandril {
namespace {

constexpr float kNameWidth = 100, kPolysWidth = 76;

}  // namespace

NameDialog::NameDialog(std::string title, std::string_view confirmText, bool isTile)
    : BaseWindow(std::move(title), Centred(RESettings::DialogWidth, RESettings::DialogHeight)),
      IsTile(isTile),
      confirmText_(confirmText) {}

void NameDialog::Open() {
    m_NewName = ProposedName();
    // No check is made here, so a rename can open on the record's present name without an
    // objection. Confirming that name unchanged is still refused.
    m_IsConflicting = false;
    BaseWindow::Open();
}

void NameDialog::RunDuplicateCheck(const std::string& name) {
    const REMain& editor = *REMain::Instance;
    // Tiles and segments are looked up separately, so a tile may share its name with a segment.
    m_IsConflicting = IsTile ? editor.GetTileByName(name) != nullptr : editor.GetSegmentByName(name) != nullptr;
}

std::string_view NameDialog::Objection() const {
    // Finds nothing both for an empty text and for one made of spaces alone.
    if (m_NewName.find_first_not_of(' ') == std::string::npos) return "Enter a name.";
    // Counts bytes, so a letter outside ASCII uses up more than one in UTF-8.
    if (m_NewName.size() > level_protocol::kMaxNameBytes) return "Name too long.";
    return m_IsConflicting ? "Name already in use." : "";
}

void NameDialog::_DrawWindow() {
    const std::string before = m_NewName;
    gui::TextField("Name", m_NewName);
    if (m_NewName != before) RunDuplicateCheck(m_NewName);
    gui::Space(20);
    gui::SetColor(Color::kYellow);
    REUtility::Label(Objection());
    gui::SetColor(Color::kWhite);
    if (!gui::Button(confirmText_)) return;
    // A record may have taken the name since the last edit, and an untouched proposal has not been
    // checked at all.
    RunDuplicateCheck(m_NewName);
    if (!Objection().empty()) return;
    Confirm(m_NewName);
    _Close();
}

void RenameDialog::DrawNameRow(const std::string& name, int polys, bool isTile) {
    const gui::Row row;
    REUtility::Label(name, kNameWidth);
    REUtility::Label(fmt::format("Polys: {}", polys), kPolysWidth);
    if (!gui::Button("Rename")) return;
    // The name is copied, because the row's own string may not last until the next step.
    REMain::Defer([name, isTile] {
        auto& dialog = GetWindow<RenameDialog>();
        dialog.IsTile = isTile;
        // Must come before Open, which proposes this name.
        dialog.OriginalName = name;
        dialog.Open();
    });
}

void RenameDialog::Confirm(const std::string& name) {
    LevelLink::Instance->Rename(OriginalName, name, IsTile);
}

std::string CreateSegmentDialog::ProposedName() const {
    return REMain::Instance->NextSegmentName();
}

void CreateSegmentDialog::Confirm(const std::string& name) {
    REMain::Instance->CreateNewSegmentInWorkspace(name);
}

void CreateTileDialog::OpenFor(RESegmentInstance* segment) {
    auto& dialog = GetWindow<CreateTileDialog>();
    dialog.SegmentToAddTo = segment;
    dialog.Open();
}

std::string CreateTileDialog::ProposedName() const {
    return REMain::Instance->NextTileName();
}

void CreateTileDialog::Confirm(const std::string& name) {
    REMain& editor = *REMain::Instance;
    // The reference is empty if no segment was given or if it has gone while the dialog was open.
    // The tile then goes to the workspace.
    SegmentToAddTo ? editor.CreateNewTileInSegment(*SegmentToAddTo, name) : editor.CreateNewTileInWorkspace(name);
}

}  // namespace tandril
