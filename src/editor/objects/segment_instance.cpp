/*
 * Keeps a segment's tiles in order, lays them out in a row, and reads and writes the segment's
 * JSON settings. The order in m_Tiles decides placement, so methods that change the list also call
 * _RefreshPositions and set m_IsDirty. RenderParent is the root of what is shown; while it is null
 * the segment can still be edited, and _AddToScene later creates it and shows the tiles. The
 * inspector passes its type and theme through the public setters on each draw.
 */
#include "editor/objects/segment_instance.h"

#include "editor/settings.h"
#include "editor/shell/editor.h"
#include "editor/utility.h"
#include "editor/windows/explorers.h"
#include "editor/windows/name_dialogs.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/culture.h"
#include "engine/storage/json.h"
#include "track/level/json_parsing.h"
#include "track/level/segment_loader.h"
#include "track/world/game_constants.h"

namespace tandril {

using namespace REUtility::JSONParsing;

namespace {

constexpr float kSpawnFieldWidth = 40;

// Tile 0 stands at the segment's origin, tile 3 three cell spacings along kForward.
Vec3 PlaceOfTile(std::size_t index) {
    return kForward * (static_cast<float>(index) * GameConstants::CellSpacing);
}

}  // namespace

void RESegmentInstance::SetSegmentLocation(SegmentSpawnLoc location) {
    // The inspector calls this on every draw, so the tiles are shown anew only when the value
    // differs.
    if (Change(m_SegmentLocation, location)) ShowTiles();
    _UpdateGUIWidgets();
}

void RESegmentInstance::SetCellTheme(enCellTheme theme) {
    // Obstacles choose their models by the segment's theme, so a new theme needs the tiles shown
    // again.
    if (Change(m_CellTheme, theme)) ShowTiles();
    _UpdateGUIWidgets();
}

void RESegmentInstance::AddTileToSegment(std::unique_ptr<RETileInstance> t, bool addToScene) {
    // Set before _AddToScene, because obstacles read the theme through CurrentParent when they
    // pick a model.
    t->CurrentParent = this;
    // The size before push_back is the index that the tile is about to get.
    if (addToScene && RenderParent) t->_AddToScene(RenderParent, PlaceOfTile(m_Tiles.size()));
    m_Tiles.push_back(std::move(t));
    _RefreshPositions();
    m_IsDirty = true;
}

int RESegmentInstance::IndexOf(const RETileInstance& t) const {
    // An absent tile gives the size of the list, not -1; RemoveTileFromList and MoveTile rely on
    // that.
    return static_cast<int>(std::ranges::find(m_Tiles, &t, &Tiles::value_type::get) - m_Tiles.begin());
}

RETileInstance* RESegmentInstance::FindTile(const RETileData& record) const {
    // Matches the record by address, so an equal copy is not found.
    const auto found = std::ranges::find_if(m_Tiles, [&](const auto& tile) { return tile->data.get() == &record; });
    return found == m_Tiles.end() ? nullptr : found->get();
}

void RESegmentInstance::RemoveTileFromList(RETileInstance& t) {
    const int index = IndexOf(t);
    if (index == std::ssize(m_Tiles)) return;
    t._RemoveFromScene();
    // The erase destroys the tile that t refers to, so its scene objects are removed first and t
    // must not be used after this line.
    m_Tiles.erase(m_Tiles.begin() + index);
    _RefreshPositions();
    m_IsDirty = true;
}

void RESegmentInstance::MoveTile(const RETileInstance& t, int step) {
    const int from = IndexOf(t), to = from + step;
    // Testing the larger index also rejects an absent tile: among three tiles it has from = 3, and
    // a step of -1 gives to = 2, which alone would pass.
    if (to >= 0 && std::max(from, to) < std::ssize(m_Tiles)) {
        // Swaps two tiles without shifting those between them, so only a step of 1 or -1 keeps the
        // order of the others.
        std::swap(m_Tiles[from], m_Tiles[to]);
        m_IsDirty = true;
    }
    _RefreshPositions();
}

int RESegmentInstance::GetPolysAtTileIndex(int index) const {
    // An index outside the list counts as 0, so GetMaxPolys may run its window past the end.
    return index >= 0 && index < std::ssize(m_Tiles) ? m_Tiles[index]->_GetPolyCountIncludingChildren() : 0;
}

// Slides a window of numTilesToCheck over the tiles and keeps the largest sum. Counts of 100, 300
// and 200 with a window of 2 give 400, 500 and 200, so the result is 500. An empty segment gives
// 0.
int RESegmentInstance::GetMaxPolys(int numTilesToCheck) const {
    int most = 0;
    for (int first = 0; first < std::ssize(m_Tiles); ++first) {
        int sum = 0;
        for (int index = first; index < first + numTilesToCheck; ++index) sum += GetPolysAtTileIndex(index);
        most = std::max(most, sum);
    }
    return most;
}

// Tiles are written by name only, in list order, so this text does not hold their contents.
std::string RESegmentInstance::ConstructJSONString() const {
    return '\n' + ObjectWriter()
                      .Member("Name", m_Name)
                      .Member("ShouldTest", m_ShouldTest)
                      .Member("EditorDev", m_IsEditorDevVersion)
                      .Member("MaxPolyCount", m_MaxPolyCount)
                      .Member("location", NameOf(m_SegmentLocation))
                      .Member("theme", NameOf(m_CellTheme))
                      .Array("Tiles", m_Tiles, [](const auto& tile) { return QuotedText(tile->data->Name); })
                      .Member("MinSpawnDistance", GeneralNumber(m_MinSpawn))
                      .Member("MaxSpawnDistance", GeneralNumber(m_MaxSpawn))
                      .Member("TimeUntilNextAllowed", "0")
                      .Text();
}

// Assigns field by field, so an exception leaves the later ones untouched. If the theme line
// throws, the poly count and test flag are already read, while location and dev flag keep the
// values they came with.
void RESegmentInstance::ReadSettings(const JsonNode& node, Settings& settings) {
    settings.maxPolyCount = SafeParse(node, "MaxPolyCount", 0);
    settings.shouldTest = SafeParse(node, "ShouldTest", false);
    settings.theme = RequireName<enCellTheme>(node["theme"].Text(), "theme");
    settings.location = BVSegmentLoader::GetSpawnLocFromName(node["location"].Text());
    settings.editorDev = SafeParse(node, "EditorDev", false);
}

void RESegmentInstance::ReadSettings(const JsonNode& node) {
    // Starts from the current values, so that fields not reached before a failure keep them when
    // all five are copied back.
    Settings settings{m_MaxPolyCount, m_ShouldTest, m_CellTheme, m_SegmentLocation, m_IsEditorDevVersion};
    std::string failure;
    try {
        ReadSettings(node, settings);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    m_MaxPolyCount = settings.maxPolyCount;
    m_ShouldTest = settings.shouldTest;
    m_CellTheme = settings.theme;
    m_SegmentLocation = settings.location;
    m_IsEditorDevVersion = settings.editorDev;
    if (m_ShouldTest) Log::Info("Should test: {}", m_Name);
    if (!failure.empty()) Log::Info("Exception on le parsing: {}", failure);
    // Outside the try block, so the spawn distances are read even after a failure above.
    m_MinSpawn = SafeParse(node, "MinSpawnDistance", 0.0f);
    m_MaxSpawn = SafeParse(node, "MaxSpawnDistance", 0.0f);
    _UpdateGUIWidgets();
}

void RESegmentInstance::_AddToScene(SceneObject* parent, Vec3 position) {
    // An existing root is reused, so a repeated call moves the segment and shows its tiles again.
    if (!RenderParent) RenderParent = SceneObject::Create(m_Name);
    if (parent) RenderParent->SetParent(parent);
    RenderParent->SetPosition(position);
    ShowTiles();
}

// Does nothing while the segment is not shown, which lets the setters call it freely. It also runs
// for tiles already shown, so a tile's _AddToScene has to cope with being repeated.
void RESegmentInstance::ShowTiles() {
    if (!RenderParent) return;
    for (std::size_t index = 0; index < m_Tiles.size(); ++index)
        m_Tiles[index]->_AddToScene(RenderParent, PlaceOfTile(index));
}

void RESegmentInstance::_SetPosition(Vec3 position) {
    if (RenderParent) RenderParent->SetPosition(position);
    _RefreshPositions();
}

void RESegmentInstance::_RefreshPositions() {
    for (std::size_t index = 0; index < m_Tiles.size(); ++index) {
        m_Tiles[index]->_SetPosition(PlaceOfTile(index));
        m_Tiles[index]->_RefreshPositions();
    }
}

void RESegmentInstance::_RemoveFromScene() {
    // The tiles clear their own objects before the root above them is destroyed.
    for (const auto& tile : m_Tiles) tile->_RemoveFromScene();
    DestroyNow(RenderParent);
}

Vec3 RESegmentInstance::_GetWorldPosition() const {
    return RenderParent ? RenderParent->Position() : kZero;
}

void RESegmentInstance::_Refresh() {
    for (const auto& tile : m_Tiles) tile->_Refresh();
}

void RESegmentInstance::_DrawExpandedGUI(int level) {
    for (int index = 0; const auto& tile : m_Tiles) {
        // Renewed on each draw, because moves and removals change a tile's index.
        tile->IndexOnDraw = index++;
        tile->_DrawGUIInHierarchy(level);
    }
}

void RESegmentInstance::_UpdateGUIWidgets() {
    m_TypeDropDown.SetSelectedItemIndex(m_SegmentLocation);
    m_ThemeDropDown.SetSelectedItemIndex(m_CellTheme);
}

bool RESegmentInstance::_DrawInspectorWindow() {
    return DrawInspector("Segment Inspector", [this] {
        DrawNameWidget();
        gui::Space(16);
        for (int index = 0; index < std::ssize(m_Tiles); ++index) {
            REUtility::Label(fmt::format("Poly Count ({}): {}", index, GetPolysAtTileIndex(index)));
        }
        gui::Space(16);
        DrawTypeDropdownWidget();
        gui::Space(16);
        DrawThemeDropdownWidget();
        gui::Space(16);
        DrawMinMaxWidget();
        gui::Space(16);
        DrawButtonsWidget();
    });
}

void RESegmentInstance::DrawNameWidget() {
    RenameDialog::DrawNameRow(m_Name, GetMaxPolys(RESettings::NumTilesToCheckForLimits), false);
}

void RESegmentInstance::DrawTypeDropdownWidget() {
    SetSegmentLocation(m_TypeDropDown.Row<SegmentSpawnLoc>("Type:"));
}

void RESegmentInstance::DrawThemeDropdownWidget() {
    SetCellTheme(m_ThemeDropDown.Row<enCellTheme>("Theme:"));
}

void RESegmentInstance::DrawMinMaxWidget() {
    const gui::Row row(2);
    DrawSpawnBound("Min Spawn:", m_MinSpawn);
    DrawSpawnBound("Max Spawn:", m_MaxSpawn);
}

void RESegmentInstance::DrawSpawnBound(std::string_view label, float& bound) {
    const gui::Row row;
    REUtility::Label(label);
    // The text is made anew from the bound on each draw, and input that is negative or not a
    // number is dropped: typing -5 leaves a bound of 12 as it was.
    std::string text = Culture::Text(bound);
    gui::TextField(label, text, kSpawnFieldWidth);
    if (const auto typed = Culture::ParseFloat(text); typed && *typed >= 0) Change(bound, *typed);
}

void RESegmentInstance::DrawButtonsWidget() {
    {
        // The inner block ends this row before the space and the buttons below.
        const gui::Row row(2);
        if (gui::Button("Create New Tile")) Defer([this] { CreateTileDialog::OpenFor(this); });
        if (gui::Button("Add Existing Tile")) BaseWindow::GetWindow<TileExplorerWindow>().Open();
    }
    gui::Space(32);
    // Deferred because the removal may destroy this segment while its inspector is still being
    // drawn.
    if (gui::Button("Remove Segment From Workspace")) Defer([this] { REMain::Instance->RemoveFromWorkspace(*this); });
    const gui::Row row;
    constexpr std::string_view kEditorOnly = "Editor Use Only:";
    REUtility::Label(kEditorOnly);
    Change(m_IsEditorDevVersion, gui::Toggle(m_IsEditorDevVersion, {}, kEditorOnly));
}

}  // namespace tandril
