#pragma once

#include "editor/objects/tile_instance.h"

namespace tandril {

class JsonNode;

/// A run of tiles that the game places as one piece; it is at once the record and its view. The editor's list of
/// segments owns it, and it owns its views of the tiles.
class RESegmentInstance final : public REBaseInstance {
public:
    using Tiles = std::vector<std::unique_ptr<RETileInstance>>;

    const std::string& Name() const { return m_Name; }
    /// Despite their names these bound the run speed. An upper bound of 0 means none.
    float MinSpawn() const { return m_MinSpawn; }
    float MaxSpawn() const { return m_MaxSpawn; }
    int MaxPolyCount() const { return m_MaxPolyCount; }
    bool ShouldTest() const { return m_ShouldTest; }
    /// Has changes that the level server has not confirmed.
    bool IsDirty() const { return m_IsDirty || polyCountChanged_; }
    /// The same but for the polygon figure, which the editor works out afresh and so is no work that could be lost.
    bool HasUnsavedEdits() const { return m_IsDirty; }
    SegmentSpawnLoc SegmentLocation() const { return m_SegmentLocation; }
    enCellTheme CellTheme() const { return m_CellTheme; }
    const Tiles& TileList() const { return m_Tiles; }

    void SetName(std::string name) { m_Name = std::move(name); }
    void SetMinSpawn(float speed) { Change(m_MinSpawn, speed); }
    void SetMaxSpawn(float speed) { Change(m_MaxSpawn, speed); }
    void SetMaxPolyCount(int count) { polyCountChanged_ |= StoreIfChanged(m_MaxPolyCount, count); }
    void SetShouldTest(bool shouldTest) { Change(m_ShouldTest, shouldTest); }
    void SetIsDirty(bool dirty) { m_IsDirty = polyCountChanged_ = dirty; }
    void SetSegmentLocation(SegmentSpawnLoc location);
    void SetCellTheme(enCellTheme theme);

    /// The tile enters the scene only if the segment is in it.
    void AddTileToSegment(std::unique_ptr<RETileInstance> t, bool addToScene = true);
    /// Destroys the view.
    void RemoveTileFromList(RETileInstance& t);
    void MoveTileUpList(const RETileInstance& t) { MoveTile(t, -1); }
    void MoveTileDownList(const RETileInstance& t) { MoveTile(t, 1); }
    /// Its first view of that record, or none.
    RETileInstance* FindTile(const RETileData& record) const;

    int GetPolysAtTileIndex(int index) const;
    /// The most that so many tiles in a row hold.
    int GetMaxPolys(int numTilesToCheck) const;

    /// Begins with a line feed, so that a document holds one segment a line.
    std::string ConstructJSONString() const;
    /// The values of a segment object that the editor keeps besides its name, tiles and spawn bounds.
    struct Settings {
        int maxPolyCount = 0;
        bool shouldTest = false;
        enCellTheme theme = enCellTheme::China;
        SegmentSpawnLoc location = SegmentSpawnLoc::Anywhere;
        bool editorDev = false;
    };
    /// Reads them in that order without making a segment. Throws at the first it cannot read; those after it keep the
    /// values they had.
    static void ReadSettings(const JsonNode& node, Settings& settings);
    /// Reads everything but the name and the tiles.
    void ReadSettings(const JsonNode& node);

    void _DrawGUIInHierarchy(int level) override { DrawHierarchyRow(level, true); }
    void _DrawExpandedGUI(int level) override;
    bool _DrawInspectorWindow() override;
    std::string _GetHeirarchyName() const override { return m_IsEditorDevVersion ? m_Name + " [DEV]" : m_Name; }
    void _UpdateGUIWidgets() override;
    void _AddToScene(SceneObject* parent, Vec3 position) override;
    void _SetPosition(Vec3 position) override;
    void _RemoveFromScene() override;
    void _RefreshPositions() override;
    Vec3 _GetWorldPosition() const override;
    int _GetPolyCountIncludingChildren() const override { return GetMaxPolys(static_cast<int>(m_Tiles.size())); }
    void _Refresh() override;

    Ref<SceneObject> RenderParent;

private:
    template <typename T>
    bool Change(T& field, T value) {
        const bool changed = StoreIfChanged(field, value);
        m_IsDirty |= changed;
        return changed;
    }
    /// The number of tiles when it is not one of them.
    int IndexOf(const RETileInstance& t) const;
    void MoveTile(const RETileInstance& t, int step);
    void ShowTiles();

    void DrawNameWidget();
    void DrawTypeDropdownWidget();
    void DrawThemeDropdownWidget();
    void DrawMinMaxWidget();
    void DrawSpawnBound(std::string_view label, float& bound);
    void DrawButtonsWidget();

    std::string m_Name;
    float m_MinSpawn = 0;
    float m_MaxSpawn = 0;
    Tiles m_Tiles;
    int m_MaxPolyCount = 0;
    bool m_ShouldTest = false;
    bool m_IsDirty = true;
    bool polyCountChanged_ = false;
    bool m_IsEditorDevVersion = false;
    SegmentSpawnLoc m_SegmentLocation = SegmentSpawnLoc::Anywhere;
    enCellTheme m_CellTheme = enCellTheme::China;
    GUIPopup m_TypeDropDown, m_ThemeDropDown;
};

}  // namespace tandril
