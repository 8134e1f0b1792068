#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/math/color.h"
#include "engine/render/smoothing.h"
#include "engine/render/texture.h"

namespace tandril {

class SceneObject;

struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the scene, and holds what is common to all that is drawn. Only the functions that draw need a window.
namespace Rendering {

/// Values that shaders read by name; an unset one is 0. "_xVal" and "_yVal" bend the world ahead of the camera to the
/// right and downward.
void SetGlobalFloat(std::string_view name, float value);
float GlobalFloat(std::string_view name);

/// 0 is the lowest.
int QualityLevel();
void SetQualityLevel(int level);

/// How the edges of the frames drawn now are smoothed. Unless it is pinned, the renderer chooses it from what the
/// frames drawn cost against the budget of the target frame rate, and starts with the finest the driver offers.
Smoothing CurrentSmoothing();
/// Keeps to one way, whatever frames cost, and frames drawn meanwhile are not judged; nullopt lets the renderer choose
/// afresh, from the finest way. Multisampling where the driver has none is edge smoothing.
void PinSmoothing(std::optional<Smoothing> smoothing);
/// For the game: says whether the frame drawn now shows nothing that moves under the player's eyes, as in a pause or a
/// menu, so that the resolution may change unseen. The app suspended and time standing still count as calm anyway.
void SetCalm(std::function<bool()> calm);
/// For the host, after each frame it drew: what the whole frame cost, from its start until the drawing was done.
/// Frames drawn while a scene loads, and for two seconds after, are not judged.
void FrameDrawn(float milliseconds, int targetFrameRate);

/// Of the frame drawn last, the interface included.
const FrameStatistics& Statistics();

/// Forgets the global values, the quality level and the statistics, but keeps what is on the graphics card. For tests.
void Reset();

/// Draws once in every way there is, so that no shader is compiled in the middle of a run.
void WarmUp();

/// Begins a frame of that many pixels: clears it and draws what the main camera sees, when it is enabled.
void DrawScene(int width, int height);
/// Ends the frame begun by DrawScene, once the interface is drawn too: all of it is in the window afterwards.
void FinishFrame();

/// Draws the models and particles of `root` and its active descendants, whatever their layer, over what is already in
/// the frame. `worldToClip` looks along +z and must leave the models room in depth. The scissor is left alone; depth
/// testing and culling are off afterwards, and program, vertex array, texture and blending are unspecified.
void DrawInCanvas(SceneObject& root, const Mat4& worldToClip);

/// A thin line in the world, for the OnPostRender hooks on the camera's object.
void DrawLine(Vec3 from, Vec3 to, Color color);

/// The frame drawn so far, as an opaque picture.
TexturePtr Screenshot();

}  // namespace Rendering
}  // namespace tandril
