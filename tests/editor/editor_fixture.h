/*
 * Launches the editor in desktop mode on a temporary levels folder and gives tests short helpers
 * that act through driver scripts. Options and level documents must be in place before Open()
 * launches. Editor(), Segment() and Tile() work only afterwards, once the workspace holds
 * something.
 */
#pragma once

#include <gmock/gmock.h>

#include "editor/objects/segment_instance.h"
#include "editor/shell/editor.h"
#include "editor/shell/level_link.h"
#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "support/game_fixture.h"

namespace tandril {

/// The editor's desktop over a folder of levels of its own, used through real input.
class EditorTest : public GameTest {
protected:
    EditorTest() {
        options.editor = options.desktop = true;
        options.levelsFolder = folder.Path() / "levels";
    }

    void Open() {
        Launch();
        driver->Frame();
        Settle();
    }

    void OpenEmpty() {
        // Written before the launch, so that the editor loads these empty documents.
        Files::WriteAtomically(options.levelsFolder / "ServerData_Tiles.json", R"({"Version":1,"Tiles":[]})");
        Files::WriteAtomically(options.levelsFolder / "ServerData_Segments.json",
                               R"({"Version":1,"Level":"default","Segments":[]})");
        Open();
    }

    /// Ends with the segment "Road" in the workspace, and its one tile "Start" selected.
    void OpenWithOneTile() {
        OpenEmpty();
        Press({"New Seg."});
        Enter("Name", "Road");
        Press({"Create", "Anywhere", "InnerCity", "Create New Tile"});
        Enter("Name", "Start");
        Press({"Create", "Start"});
    }

    /// Waits for the level server's answers.
    void Settle() {
        // A failed assertion leaves only this helper; the calling test runs on.
        ASSERT_TRUE(driver->WaitUntil([] { return !LevelLink::Instance->IsBusy(); }, 60));
        driver->Wait(0.05f);
    }

    void Press(std::initializer_list<std::string_view> controls) {
        // Runs one script per control, so a press can name a control that the press before it
        // brought up.
        for (const std::string_view control : controls) Run(fmt::format("press {}", control));
    }

    void Enter(std::string_view field, std::string_view text) {
        Run(fmt::format("press {}\ntype {}\nkey return", field, text));
    }

    void Holding(Key key, std::string_view script) {
        // The key stays down for the whole script. The frame after its release lets the editor
        // notice it before the next step.
        InputFeed::SetKey(key, true);
        Run(script);
        InputFeed::SetKey(key, false);
        driver->Frame();
    }

    void Save() {
        Press({"Save"});
        Settle();
    }

    std::string Stored(std::string_view kind) const {
        return Files::Read(options.levelsFolder / fmt::format("ServerData_{}.json", kind)).value();
    }

    static REMain& Editor() { return *REMain::Instance; }
    static RESegmentInstance& Segment() { return *Editor().m_WorkspaceSegments.at(0); }
    // Looks the tile up by its current place on each call, so after a reorder the same index gives
    // another instance.
    static RETileInstance& Tile(std::size_t index = 0) { return *Segment().TileList().at(index); }
};

MATCHER_P(IsAt, expected, "") {
    // Allows for rounding and for distances built up over frames.
    return glm::distance(arg, expected) < 0.01f;
}

}  // namespace tandril
