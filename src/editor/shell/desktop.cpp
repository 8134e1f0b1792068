/*
 * Draws the desktop screen of the editor anew on each interface pass: status text over the view,
 * the toolbox on the left, the workspace tree on the right and the inspector of the object
 * selected last. DrawDesktop lays these out from the panel widths in RESettings, so a changed
 * width moves the neighbouring panels with it. The toolbox buttons open windows, except for Save
 * and Load, which act at once. The figures shown are worked out elsewhere: OnFrame refreshes the
 * poly counts, and the download callbacks set the time of the last update.
 */
#include "editor/build_stamp.h"
#include "editor/objects/segment_instance.h"
#include "editor/settings.h"
#include "editor/shell/editor.h"
#include "editor/shell/level_link.h"
#include "editor/utility.h"
#include "editor/windows/explorers.h"
#include "editor/windows/name_dialogs.h"
#include "editor/windows/tool_windows.h"
#include "engine/host/screen.h"
#include "engine/storage/culture.h"
#include "track/world/game_constants.h"

namespace tandril {
namespace {

constexpr float kToolGap = 24;
constexpr float kMargin = 6;
constexpr float kFaceSize = 52;

// Text for display only. No key is read from here, so a changed binding needs its line changed by
// hand.
constexpr std::string_view kShortcuts[] = {
    "Up, Down, Left, Right - Move Camera (+Ctrl = Rotate Camera)",
    "W, A, S, D - Move Object (+Shift = Move End Position)",
    "R, F - Raise/Lower Object (+Shift = Move End Position)",
    "Left Bracket, Right Bracket - Change Lane",
    "Q, E - Rotate Object (+Shift = Change End Rotation)",
    "Comma, Period - Rotate 90 Degrees",
    "Ctrl + D - Duplicate Object",
    "Delete - Delete the currently selected object",
    "Equals - When testing to return to editor",
};

// The window type cannot be deduced from the text, so each caller names it.
template <typename Window>
void DrawWindowButton(std::string_view text) {
    if (gui::Button(text)) BaseWindow::GetWindow<Window>().Open();
}

void DrawHelp() {
    if (!REUtility::ShortcutHeld(Key::H)) return REUtility::Label("Hold 'H' for Shortcuts");
    REUtility::Label("RUN ENGINE - HELP", RESettings::LabelSelectedStyle);
    for (const std::string_view line : kShortcuts) REUtility::Label(line);
}

}  // namespace

void REMain::DrawDesktop() {
    const Vec2 screen = Screen::Size();
    {
        // On a screen 1280 wide this runs from 75 + 6 = 81 to 1280 - 240 = 1040, between the
        // toolbox and the hierarchy. The enclosing braces end the area before the next panel
        // begins its own.
        const gui::Area overView("texts",
                                 Rect::FromCorners({RESettings::ToolboxWidth + kMargin, 0},
                                                   {screen.x - RESettings::HierarchyWidth, screen.y}),
                                 gui::Backdrop::Clear);
        DrawStatus();
        gui::Space(12);
        DrawHelp();
        gui::Space(12);
        DrawPolyCountWarning();
    }
    DrawToolbox();
    DrawHierarchy();
    const auto selection = Selection();
    // The selection is in order of selecting, so the last element is the newest. An empty one
    // gives null, which DrawInspectorWindow accepts.
    DrawInspectorWindow(selection.empty() ? nullptr : selection.back());
}

void REMain::DrawToolbox() {
    const float height = Screen::Size().y;
    const gui::Area area("toolbox", {0, 0, RESettings::ToolboxWidth, height});
    DrawWindowButton<CreateSegmentDialog>("New Seg.");
    if (gui::Button("New Tile")) CreateTileDialog::OpenFor(nullptr);
    gui::Space(kToolGap);
    if (gui::Button("Save")) Save(LevelDataFileName, true);
    if (gui::Button("Load")) {
        // Load skips names that the editor already holds, so pressing it does not revert edits.
        // Records that Fetch brings pass through the same check.
        Load(LevelDataFileName);
        LevelLink::Instance->Fetch();
    }
    gui::Space(kToolGap);
    DrawWindowButton<GlobalCoinSettingsWindow>("Coin Sett.");
    gui::Space(kToolGap);
    DrawWindowButton<SegmentExplorerWindow>("Segments");
    DrawWindowButton<TileExplorerWindow>("Tiles");
    gui::Space(kToolGap);
    DrawWindowButton<TestSettingsWindow>("Test");
    gui::Space(kToolGap);
    DrawWindowButton<DebugLogWindow>("Logs");

    // Rounded down to whole pixels: (75 - 52) / 2 = 11.5 becomes 11. The same inset serves as the
    // gap below, so at a height of 720 the picture starts at 720 - 52 - 11 = 657.
    const float inset = std::floor((RESettings::ToolboxWidth - kFaceSize) / 2);
    gui::DrawTexture({inset, height - kFaceSize - inset, kFaceSize, kFaceSize}, m_PemmosFace);
}

void REMain::DrawHierarchy() {
    const Vec2 screen = Screen::Size();
    const Rect header{screen.x - RESettings::HierarchyWidth, 0, RESettings::HierarchyWidth,
                      RESettings::WindowHeaderHeight};
    {
        const gui::Area area("hierarchy header", header, gui::Backdrop::Header);
        const gui::Row row;
        REUtility::Label("Workspace", RESettings::LabelSelectedStyle);
    }
    const gui::Area area("hierarchy", Rect::FromCorners({header.x, header.height}, screen));
    // The scroll position is a member because the view itself is built again on every pass.
    const gui::ScrollView view(m_WorkspaceHierarchyScrollVector);
    // A row that wants to add or remove workspace entries has to go through Defer, since a direct
    // change would invalidate the iterators of these loops.
    for (RESegmentInstance* segment : m_WorkspaceSegments) segment->_DrawGUIInHierarchy(0);
    for (const auto& tile : m_WorkspaceTiles) tile->_DrawGUIInHierarchy(0);
    if (m_WorkspaceSegments.empty() && m_WorkspaceTiles.empty()) {
        REUtility::Label("Add a new Segment / Tile to the workspace to get started. Use the toolbar to do so.");
    }
}

void REMain::DrawInspectorWindow(REBaseInstance* obj) {
    // This only ever raises the flag; a pass without interaction leaves it as it was.
    if (obj && obj->_DrawInspectorWindow()) HasInteractedWithGUILastFrame = true;
}

void REMain::DrawPolyCountWarning() {
    m_PolyWarning = false;
    for (const auto& segment : m_MasterSegments) {
        // OnFrame recounts just the segments in the workspace, so for the others this is the last
        // figure set.
        const int count = segment->MaxPolyCount();
        if (count <= RESettings::PolyCountWarning) continue;
        // The exchange returns the old flag, so the heading comes once, above the first segment
        // over the limit. With counts of 25000, 27000 and 31000 the first is skipped, the second
        // gets the heading and a yellow line, and the third a red line alone.
        if (!std::exchange(m_PolyWarning, true))
            REUtility::Label("####### Poly counts high on following segments ####### ");
        gui::SetColor(count > RESettings::PolyCountError ? Color::kRed : Color::kYellow);
        REUtility::Label(fmt::format("'{}' Sequential Poly Count: {}", segment->Name(), count));
    }
    // The colour stays in force for whatever is drawn next, so it has to be put back.
    gui::SetColor(Color::kWhite);
}

void REMain::DrawStatus() const {
    using Culture::Grouped;
    REUtility::Label(fmt::format("Build: {}", CurrentCompileTime::Time));
    REUtility::Label(
        fmt::format("Cam Zoom: {}   /   Cam Height: {}", Grouped(camera_.Zoom(), 1), Grouped(camera_.Height(), 1)));
    REUtility::Label("Grid Size: " + Grouped(RESettings::Gridstep, 2));
    REUtility::Label(fmt::format("Testing Speeds: Min[{}] / Max[{}] / Current[{}]", Grouped(GameConstants::MinSpeed, 3),
                                 Grouped(GameConstants::MaxSpeed, 3), Grouped(TestingSpeed, 3)));
    REUtility::Label(fmt::format("Requests In Progress: {}", REDataStore::RequestsInProgress));
    // Unsaved means not confirmed by the level server, so writing the memory files alone does not
    // clear it.
    const bool unsaved = HasUnsavedWork();
    gui::SetColor(unsaved ? Color::kYellow : Color::kWhite);
    REUtility::Label(unsaved ? "Unsaved changes" : "No unsaved changes");
    gui::SetColor(Color::kWhite);
    if (REDataStore::IsDownloadingNewData) return REUtility::Label("Downloading");
    REUtility::Label(m_HasEverDownloaded ? "Last Update: " + m_LastUpdateTime.ToString() : "No data downloaded");
}

}  // namespace tandril
