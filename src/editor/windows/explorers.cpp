/*
 * Shows searchable lists of segments and tiles, and adds or deletes the selected one. The base
 * class lays out the search field, the rows and the buttons, and the two explorers supply rows and
 * actions. A selection does not keep its record alive, so it is checked again before use. Changes
 * to the level are deferred until after the drawing.
 */
#include "editor/windows/explorers.h"

#include "editor/objects/segment_instance.h"
#include "editor/settings.h"
#include "editor/shell/editor.h"
#include "editor/shell/level_link.h"
#include "editor/utility.h"

namespace tandril {

ExplorerWindow::ExplorerWindow(std::string title)
    : BaseWindow(std::move(title), BesideToolbox(RESettings::ExplorerWidth, RESettings::ExplorerHeight)) {}

void ExplorerWindow::_DrawWindow() {
    {
        const gui::Row row;
        REUtility::Label("Search:");
        const std::string before = m_SearchTerm;
        gui::TextField("Search:", m_SearchTerm);
        // A new term gives a different list, so it is shown from its top.
        if (m_SearchTerm != before) m_ScrollVector = {};
    }
    {
        // Leaves two lines free below the list, for the add buttons and for Delete.
        const gui::ScrollView list(m_ScrollVector, 2 * gui::kLineHeight);
        DrawRows();
    }
    DrawAddButtons();
    // The selection is read when the operation runs, not when the button is pressed.
    if (gui::Button("Delete", RESettings::ButtonRedStyle)) Defer([this] { DeleteSelected(); });
}

void SegmentExplorerWindow::Open() {
    // Each opening starts with nothing selected.
    OnRequiresRefresh();
    BaseWindow::Open();
}

void SegmentExplorerWindow::DrawSegmentExplorerSegmentList() {
    for (const auto& segment : REMain::Instance->GetMasterSegmentList()) {
        const std::string name = segment->_GetHeirarchyName();
        // The match is case-sensitive, and an empty term matches every name. Filtering a row out
        // does not deselect it.
        if (!Matches(name)) continue;
        const gui::Row row;
        segment->SetShouldTest(gui::Toggle(segment->ShouldTest(), " Test", "Test " + name));
        gui::Space(4);
        REUtility::SelectableLabel(name, segment.get() == m_SelectedSegment,
                                   [&] { m_SelectedSegment = segment.get(); });
    }
}

void SegmentExplorerWindow::DrawAddButtons() {
    if (!gui::Button("Add To Workspace")) return;
    Defer([this] {
        // The segment may have gone between the click and this step.
        if (m_SelectedSegment) REMain::Instance->AddToWorkspace(*m_SelectedSegment);
    });
}

void SegmentExplorerWindow::DeleteSelected() {
    if (m_SelectedSegment) LevelLink::Instance->Delete(m_SelectedSegment->Name(), false);
}

void TileExplorerWindow::Open() {
    m_SelectedTile.reset();
    BaseWindow::Open();
}

void TileExplorerWindow::DrawTileExplorerTileList() {
    // An expired selection locks to null, which equals no listed tile.
    const auto selected = m_SelectedTile.lock();
    for (const auto& tile : REMain::Instance->GetMasterTileList()) {
        if (Matches(tile->Name))
            REUtility::SelectableLabel(tile->Name, tile == selected, [&] { m_SelectedTile = tile; });
    }
}

void TileExplorerWindow::DrawAddButtons() {
    const auto tile = m_SelectedTile.lock();
    const gui::Row row(2);
    // The button comes first in the condition, so it is drawn even without a selection. The
    // captured pointer keeps the tile alive until the deferred step.
    if (gui::Button("Add To Workspace") && tile) Defer([tile] { REMain::Instance->AddToWorkspace(tile); });
    if (gui::Button("Add To Segment") && tile) Defer([tile] { REMain::Instance->AddToSegment(tile); });
}

void TileExplorerWindow::DeleteSelected() {
    // The flag tells the link that the name is a tile's; segments pass false.
    if (const auto tile = m_SelectedTile.lock()) LevelLink::Instance->Delete(tile->Name, true);
}

}  // namespace tandril
