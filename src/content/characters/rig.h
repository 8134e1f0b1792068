#pragma once

#include <string_view>

#include "content/kit/model.h"
#include "engine/render/mesh.h"

namespace tandril {
class SceneObject;
}

namespace tandril::content {

/// The names of the joints that every figure has and that the clips move.
namespace joint {
inline constexpr const char* kHips = "Hips";
inline constexpr const char* kTorso = "Torso";
inline constexpr const char* kHead = "Head";
inline constexpr const char* kEyes = "Eyes";
inline constexpr const char* kCrest = "Crest";
inline constexpr const char* kBack = "Back";
inline constexpr const char* kBackTip = "BackTip";
/// Left, then right.
inline constexpr const char* kArms[] = {"ArmL", "ArmR"};
inline constexpr const char* kForearms[] = {"ForearmL", "ForearmR"};
inline constexpr const char* kThighs[] = {"ThighL", "ThighR"};
inline constexpr const char* kShins[] = {"ShinL", "ShinR"};
}  // namespace joint

inline constexpr float kHipHeight = 0.34f;
inline constexpr Vec3 kHeadRadii{0.28f, 0.25f, 0.26f};
/// From the neck to the middle of the head.
inline constexpr Vec3 kHeadCentre{0, 0.23f, 0};
/// From the joint Back to the joint BackTip.
inline constexpr Vec3 kBackTipOffset{0, -0.2f, -0.02f};

/// What makes one figure differ from another on the common rig. The parts may be left out.
struct Look {
    using Part = void (*)(const Model&);

    std::string_view name;
    Paint suit, sleeves, gloves, trousers, boots;
    /// Widens the body and thickens the limbs.
    float bulk = 1;

    // Drawn around the middle of the head. The eyes blink, and the crest sways as the figure moves.
    Part head = nullptr, eyes = nullptr, crest = nullptr;
    /// Drawn around the hips, over the suit.
    Part outfit = nullptr;
    /// A cape, tail or scarf in two pieces that trail in the wind, each hanging down from its own joint.
    Part back = nullptr, backTip = nullptr;
    /// Where `back` is fixed, from the hips.
    Vec3 backAnchor{0, 0.27f, -0.11f};
    /// Drawn around the right fist.
    Part held = nullptr;
};

/// Adds the joints with their meshes under `rig`, standing on its origin and facing +z.
void BuildFigure(SceneObject& rig, const Look& look);
/// Head, eyes and crest as one mesh around the middle of the head.
MeshPtr BuildBust(const Look& look);

}  // namespace tandril::content
