#pragma once

#include <memory>

#include "engine/immediate/gui.h"
#include "engine/input/key.h"
#include "track/level/editor_statics.h"

namespace tandril {

class Material;

/// The editor's measures, speeds and limits. The few that the designer can change last until the process ends.
struct RESettings : CommonCoinSettings {
    // Pixels.
    static constexpr float HierarchyWidth = 240;
    static constexpr float InspectorWidth = 270, InspectorHeight = 700;
    static constexpr float HeirarchyTabSize = 20;
    static constexpr float ToolboxWidth = 75;
    static constexpr float WindowHeaderHeight = 32;
    static constexpr float ExplorerWidth = 270, ExplorerHeight = 400;
    static constexpr float DialogWidth = 400, DialogHeight = 150;
    static constexpr float CoinDialogWidth = 200;

    static constexpr float CameraHeightDamping = 20, CameraDistanceDamping = 20, CameraRotationDamping = 20;
    static constexpr float CameraDefaultHeight = 30, CameraDefaultDistance = 30;
    static constexpr float CameraRotationSpeed = 140;
    static constexpr float CameraZoomSpeed = 1;

    // Units, or degrees, for each second that a key is held.
    static constexpr float ObjectMoveSpeedZ = 8, ObjectMoveSpeedY = 2, ObjectMoveSpeedX = 4;
    static constexpr float ObjectMoveSpeedRot = 50;
    static constexpr float LaneWidth = 1.5f;

    // Triangles in as many tiles in a row as the game shows at once.
    static constexpr int PolyCountWarning = 25000, PolyCountError = 30000;
    static constexpr int NumTilesToCheckForLimits = 3;

    static constexpr float GridStepDefault = 1.5f;
    static constexpr float kFinestGridStep = 0.1f, kCoarsestGridStep = 20;
    static constexpr int kMostCoinsInGroup = 100;
    static constexpr std::size_t MaxDebugLogs = 5000;

    static constexpr gui::Style LabelSelectedStyle{.font = gui::Font::Bold, .textColor = Color::kWhite};
    static constexpr gui::Style ButtonRedStyle{.textColor = Rgb(0xff6b6b)};

    static inline Key CreateAndSelectModifier = Key::LeftShift;
    static inline float Gridstep = GridStepDefault;
    static inline Color GridColor{0.5f, 0.5f, 0.5f, 0.5f};
    static inline Color LineObstaclePositionColor{1, 1, 0.5f, 1};
    static inline Color BoundsColor{0, 1, 0.5f, 1};

    static const std::shared_ptr<Material>& LineMaterial();
};

}  // namespace tandril
