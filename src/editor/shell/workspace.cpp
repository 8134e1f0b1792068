#include "editor/objects/segment_instance.h"
#include "editor/shell/editor.h"
#include "track/world/game_constants.h"

namespace tandril {
namespace {

Vec3 PlaceOfColumn(std::size_t column) {
    return kRight * (static_cast<float>(column) * 2 * GameConstants::CellSpacing);
}

}  // namespace

EditorWork::EditorWork() = default;
EditorWork& EditorWork::operator=(EditorWork&&) noexcept = default;
EditorWork::~EditorWork() = default;

bool EditorWork::HasUnsavedWork() const {
    return std::ranges::any_of(m_MasterSegments, &RESegmentInstance::HasUnsavedEdits) ||
           std::ranges::any_of(m_MasterTiles, &RETileData::IsDirty);
}

std::string REMain::NextSegmentName() const {
    return fmt::format("New Segment {}", m_MasterSegments.size());
}
std::string REMain::NextTileName() const {
    return fmt::format("New Tile {}", m_MasterTiles.size());
}

RESegmentInstance& REMain::CreateNewSegment(std::string name) {
    RESegmentInstance& segment = *m_MasterSegments.emplace_back(std::make_unique<RESegmentInstance>());
    segment.SetName(std::move(name));
    Save(TempFileName);
    return segment;
}

void REMain::CreateNewSegmentInWorkspace(std::string name) {
    AddToWorkspace(CreateNewSegment(std::move(name)));
}

std::unique_ptr<RETileInstance> REMain::CreateNewTile(std::string name) {
    const auto record = m_MasterTiles.emplace_back(std::make_shared<RETileData>());
    record->Name = std::move(name);
    Save(TempFileName);
    return std::make_unique<RETileInstance>(record);
}

std::unique_ptr<RETileInstance> REMain::CreateNewTile() {
    return CreateNewTile(NextTileName());
}

void REMain::CreateNewTileInWorkspace(std::string name) {
    AddToWorkspace(CreateNewTile(std::move(name)));
}

void REMain::CreateNewTileInSegment(RESegmentInstance& segment, std::string name) {
    segment.AddTileToSegment(CreateNewTile(std::move(name)));
    segment._Expanded = true;
}

void REMain::AddToWorkspace(RESegmentInstance& segment) {
    RequiresRefresh = true;
    if (std::ranges::count(m_WorkspaceSegments, &segment) > 0) {
        return Log::Info("Workspace already contains this segment: {}", segment.Name());
    }
    m_WorkspaceSegments.push_back(&segment);
    segment._AddToScene(nullptr, PlaceOfColumn(m_WorkspaceSegments.size() - 1));
    SetSelectedHeirarchyObject(segment);
}

void REMain::AddToWorkspace(std::unique_ptr<RETileInstance> tile) {
    tile->_AddToScene(nullptr, PlaceOfColumn(m_WorkspaceSegments.size() + m_WorkspaceTiles.size()));
    SetSelectedHeirarchyObject(*m_WorkspaceTiles.emplace_back(std::move(tile)));
    RequiresRefresh = true;
}

void REMain::AddToWorkspace(std::shared_ptr<RETileData> record) {
    AddToWorkspace(std::make_unique<RETileInstance>(std::move(record)));
}

void REMain::AddToSegment(std::shared_ptr<RETileData> record) {
    const auto selection = Selection();
    if (auto* segment = selection.size() == 1 ? dynamic_cast<RESegmentInstance*>(selection.front()) : nullptr) {
        AddNewTileWithDataToSegment(std::move(record), *segment);
    }
}

void REMain::AddNewTileWithDataToSegment(std::shared_ptr<RETileData> record, RESegmentInstance& segment) {
    segment.AddTileToSegment(std::make_unique<RETileInstance>(std::move(record)));
}

void REMain::RemoveFromWorkspace(RESegmentInstance& segment) {
    if (std::erase(m_WorkspaceSegments, &segment) > 0) segment._RemoveFromScene();
    UnselectObjectIfSelected(segment);
    RequiresRefresh = true;
}

void REMain::RemoveFromWorkspace(RETileInstance& tile) {
    UnselectObjectIfSelected(tile);
    RequiresRefresh = true;
    const auto found = std::ranges::find(m_WorkspaceTiles, &tile, &std::unique_ptr<RETileInstance>::get);
    if (found == m_WorkspaceTiles.end()) return;
    tile._RemoveFromScene();
    m_WorkspaceTiles.erase(found);
}

void REMain::DeleteSegment(RESegmentInstance* segment) {
    if (!segment) return;
    RemoveFromWorkspace(*segment);
    std::erase_if(m_MasterSegments, [&](const auto& held) { return held.get() == segment; });
}

void REMain::DeleteTile(std::shared_ptr<RETileData> record) {
    if (!record) return;
    for (auto index = std::ssize(m_WorkspaceTiles) - 1; index >= 0; --index) {
        if (m_WorkspaceTiles[index]->data == record) RemoveFromWorkspace(*m_WorkspaceTiles[index]);
    }
    for (const auto& segment : m_MasterSegments) {
        while (RETileInstance* tile = segment->FindTile(*record)) segment->RemoveTileFromList(*tile);
    }
    std::erase(m_MasterTiles, record);
}

std::shared_ptr<RETileData> REMain::GetTileByName(std::string_view name) const {
    const auto found = std::ranges::find(m_MasterTiles, name, &RETileData::Name);
    return found == m_MasterTiles.end() ? nullptr : *found;
}

RESegmentInstance* REMain::GetSegmentByName(std::string_view name) const {
    const auto found = std::ranges::find(m_MasterSegments, name, &RESegmentInstance::Name);
    return found == m_MasterSegments.end() ? nullptr : found->get();
}

void REMain::LayOutWorkspace() {
    std::size_t column = 0;
    const auto place = [&](REBaseInstance& object) {
        object._Refresh();
        object._SetPosition(PlaceOfColumn(column++));
    };
    for (RESegmentInstance* segment : m_WorkspaceSegments) place(*segment);
    for (const auto& tile : m_WorkspaceTiles) place(*tile);
}

void REMain::ShowWorkspace() {
    for (RESegmentInstance* segment : m_WorkspaceSegments) segment->_AddToScene(nullptr, kZero);
    for (const auto& tile : m_WorkspaceTiles) tile->_AddToScene(nullptr, kZero);
    LayOutWorkspace();
}

}  // namespace tandril
