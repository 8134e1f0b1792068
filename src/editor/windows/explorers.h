#pragma once

#include "editor/windows/base_window.h"

namespace tandril {

class RESegmentInstance;
class RETileData;

/// What the two explorers share: a search field over one of the editor's lists, and deleting from it. They read the
/// list itself in every pass, so that what is added or deleted shows at once.
class ExplorerWindow : public BaseWindow {
protected:
    explicit ExplorerWindow(std::string title);

    bool Matches(std::string_view name) const { return name.find(m_SearchTerm) != std::string_view::npos; }

    virtual void DrawRows() = 0;
    /// One line of buttons.
    virtual void DrawAddButtons() = 0;
    virtual void DeleteSelected() = 0;

private:
    void _DrawWindow() final;

    std::string m_SearchTerm;
};

/// Lists every segment, and is where the designer ticks those of a test run.
class SegmentExplorerWindow final : public ExplorerWindow {
public:
    SegmentExplorerWindow() : ExplorerWindow("Segment Explorer") {}

    void Open() override;
    void OnRequiresRefresh() override { m_SelectedSegment = nullptr; }

private:
    void DrawRows() override { DrawSegmentExplorerSegmentList(); }
    void DrawSegmentExplorerSegmentList();
    void DrawAddButtons() override;
    void DeleteSelected() override;

    Ref<RESegmentInstance> m_SelectedSegment;
};

/// Lists every tile.
class TileExplorerWindow final : public ExplorerWindow {
public:
    TileExplorerWindow() : ExplorerWindow("Tile Explorer") {}

    void Open() override;

private:
    void DrawRows() override { DrawTileExplorerTileList(); }
    void DrawTileExplorerTileList();
    void DrawAddButtons() override;
    void DeleteSelected() override;

    std::weak_ptr<RETileData> m_SelectedTile;
};

}  // namespace tandril
