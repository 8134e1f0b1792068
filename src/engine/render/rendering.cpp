#include "engine/render/rendering.h"

#include <map>
#include <string>

#include <GLES3/gl3.h>

#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/frame_target.h"
#include "engine/render/painter.h"
#include "engine/render/particle_atlas.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace tandril {
namespace {

// What one unit of "_xVal" and of "_yVal" shifts the world by, for each squared unit ahead of the camera. At their
// usual 1 and 0.5 the track swings three units aside, and drops over the horizon, just as the fog closes.
constexpr Vec2 kBendPerValue{0.0011f, -0.002f};

const Atmosphere kPlainAir;

struct State {
    std::map<std::string, float, std::less<>> globals;
    int qualityLevel = 0;
    FrameStatistics statistics;
    int width = 0, height = 0;
    DrawList list;
    Painter painter;
    std::vector<DrawList::QuadVertex> lineEnds;
    FrameTarget target;
    std::optional<SmoothingChooser> chooser;  // made with the first frame, once the driver can be asked
    std::optional<Smoothing> pinned;
    std::function<bool()> calm;
    double settledAt = 0;  // real time
} state;

SmoothingChooser& Chooser() {
    const Smoothing finest = FrameTarget::CanMultisample() ? Smoothing::Multisampling : Smoothing::EdgeSmoothing;
    // A driver that cannot bring a multisampled frame to the window is found out only once it has drawn one.
    if (!state.chooser || state.chooser->Finest() != finest) state.chooser.emplace(finest);
    return *state.chooser;
}

Viewpoint ViewFrom(const Camera& camera) {
    const SceneObject& object = camera.Object();
    return {.eye = object.Position(),
            .right = object.Right(),
            .up = object.Up(),
            .forward = object.Forward(),
            .toClip = camera.Projection() * glm::mat4_cast(glm::conjugate(object.Rotation())),
            .orthographic = camera.orthographic,
            .sortByDepth = camera.orthographic || camera.orthographicTransparencySort,
            .bend = kBendPerValue * Vec2(Rendering::GlobalFloat("_xVal"), Rendering::GlobalFloat("_yVal"))};
}

const Atmosphere& SceneAtmosphere() {
    for (const Drawable* drawable : ActiveList<Drawable>::All()) {
        if (const Atmosphere* sky = drawable->Sky()) return *sky;
    }
    return kPlainAir;
}

void Clear(Color color) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Loading and the first drawing of a new scene's art stall frames that say nothing of what a run costs.
constexpr double kSettlingSeconds = 2;

// Read directly, a multisampled frame gives one sample of each pixel on some drivers. A copy averages them.
std::vector<Color32> ReadFrame(int width, int height) {
    GLint drawing = 0, reading = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    GLuint framebuffer = 0, storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);

    std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &storage);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    return pixels;
}

void SubmitTree(const SceneObject& object) {
    if (!object.ActiveSelf()) return;
    for (const auto& component : object.Components()) {
        auto* drawable = dynamic_cast<Drawable*>(component.get());
        if (drawable && drawable->Enabled()) drawable->Submit(state.list);
    }
    for (const SceneObject* child : object.Children()) SubmitTree(*child);
}

}  // namespace

void gl::CountDraw(int triangles) {
    ++state.statistics.drawCalls;
    state.statistics.triangles += triangles;
}

namespace Rendering {

void Reset() {
    state.globals.clear();
    state.qualityLevel = 0;
    state.statistics = {};
}

void SetGlobalFloat(std::string_view name, float value) {
    state.globals[std::string(name)] = value;
}

float GlobalFloat(std::string_view name) {
    const auto found = state.globals.find(name);
    return found == state.globals.end() ? 0 : found->second;
}

int QualityLevel() {
    return state.qualityLevel;
}
void SetQualityLevel(int level) {
    state.qualityLevel = level;
}

Smoothing CurrentSmoothing() {
    const Smoothing chosen = state.pinned ? *state.pinned : Chooser().Current();
    if (chosen == Smoothing::Multisampling && !FrameTarget::CanMultisample()) return Smoothing::EdgeSmoothing;
    return chosen;
}

void PinSmoothing(std::optional<Smoothing> smoothing) {
    state.pinned = smoothing;
    state.chooser.reset();
}

void SetCalm(std::function<bool()> calm) {
    state.calm = std::move(calm);
}

void FrameDrawn(float milliseconds, int targetFrameRate) {
    if (Scenes::IsLoading()) state.settledAt = Time::Realtime() + kSettlingSeconds;
    if (state.pinned || Time::Realtime() < state.settledAt) return;
    const bool calm = Application::IsSuspended() || Time::Scale() == 0 || (state.calm && state.calm());
    Chooser().FrameDrawn(milliseconds, 1000.0f / static_cast<float>(std::max(targetFrameRate, 1)), calm);
}

const FrameStatistics& Statistics() {
    return state.statistics;
}

// A driver may build a shader anew for each blend and depth state, and only once a triangle reaches the screen.
void WarmUp() {
    Atmosphere air;
    air.backdrop = Mesh::FromTriangles("Warm-up sky", {kForward, kForward + kUp, kForward + kRight}, {0, 1, 2});
    const MeshPtr plain = Mesh::FromTriangles("Warm-up", {kZero, kUp, kRight}, {0, 1, 2});
    std::vector<MaterialPtr> materials;
    for (Shader shader : {Shader::Lit, Shader::Transparent, Shader::LitTransparent, Shader::Additive}) {
        materials.push_back(Material::Create(shader, Color::kWhite, Texture::White()));
    }

    Viewpoint view;
    view.toClip[2].w = 1;
    // Particles alone, as in the canvas, are drawn without the depth test.
    for (bool withMeshes : {true, false}) {
        state.list.Begin(view, air);
        for (const MaterialPtr& material : std::span(materials).first(withMeshes ? materials.size() : 0)) {
            state.list.AddMesh(*plain, *material, Mat4(1));
            state.list.AddMesh(*Mesh::Quad(), *material, Mat4(1));
        }
        state.list.BeginQuads(ParticleAtlas::Picture(), kZero);
        state.list.AddQuad({kUp, kUp + kRight, kRight, kZero}, {}, Color::kWhite);
        Clear(Color::kClear);
        state.painter.Paint(state.list);
    }
    // And the passes that bring a frame of one sample to the window, the world's and the interface models', so that no
    // step down waits for their shaders.
    for (Smoothing way : {Smoothing::EdgeSmoothing, Smoothing::LowerResolution}) {
        state.target.BeginWorld(way, 2, 2);
        Clear(Color::kClear);
        state.target.EndWorld();
        if (state.target.BeginLayer(Rect::FromCorners(Vec2(0), Vec2(2))) == FrameTarget::Layer::Smoothed) {
            state.target.SmoothOver();
        }
    }
    glFinish();
}

void DrawScene(int width, int height) {
    state.statistics = {};
    state.width = width;
    state.height = height;
    state.target.BeginWorld(CurrentSmoothing(), width, height);

    Camera* camera = Camera::Main();
    if (!camera || !camera->Enabled()) {
        Clear(Color::kBlack);
        state.target.EndWorld();
        return;
    }
    const Atmosphere& air = SceneAtmosphere();
    Clear(air.backdrop ? Color::kClear : camera->backgroundColor.WithAlpha(1));

    state.list.Begin(ViewFrom(*camera), air);
    for (Drawable* drawable : ActiveList<Drawable>::All()) {
        if (camera->cullingMask >> drawable->Object().Layer() & 1) drawable->Submit(state.list);
    }
    state.painter.Paint(state.list);

    state.lineEnds.clear();
    camera->Object().Send(&Component::OnPostRender);
    state.painter.PaintLines(state.list, state.lineEnds);
    state.target.EndWorld();
}

void FinishFrame() {
    state.target.Finish();
}

void DrawInCanvas(SceneObject& root, const Mat4& worldToClip) {
    state.list.Begin({.toClip = worldToClip}, kPlainAir);
    SubmitTree(root);
    // Unless the frame is multisampled, the models are smoothed as the world was, and the interface stays sharp.
    const Rect view = state.list.ViewArea();
    const Vec2 window(static_cast<float>(state.width), static_cast<float>(state.height));
    const auto layer = view.width > 0 && view.height > 0
                           ? state.target.BeginLayer(Rect::FromCorners((view.Min() + 1.0f) / 2.0f * window,
                                                                       (view.Max() + 1.0f) / 2.0f * window))
                           : FrameTarget::Layer::Unseen;
    if (layer == FrameTarget::Layer::Unseen) {
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        return;
    }
    if (layer == FrameTarget::Layer::Straight && state.list.HasOpaque()) glClear(GL_DEPTH_BUFFER_BIT);
    state.painter.Paint(state.list);
    if (layer == FrameTarget::Layer::Smoothed) state.target.SmoothOver();
}

void DrawLine(Vec3 from, Vec3 to, Color color) {
    const Color32 premultiplied = Color32::From(color.Shaded(color.a));
    for (Vec3 end : {from, to}) state.lineEnds.push_back({end - state.list.View().eye, {}, premultiplied});
}

TexturePtr Screenshot() {
    const int width = state.width, height = state.height;
    std::vector<Color32> pixels = ReadFrame(width, height);
    const auto row = [&](int y) { return pixels.begin() + y * width; };
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    for (Color32& pixel : pixels) pixel.a = 255;
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

}  // namespace Rendering
}  // namespace tandril
