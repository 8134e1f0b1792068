#include <map>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "content/kit/kit.h"
#include "content/worlds/roads.h"
#include "content/worlds/theme.h"
#include "content/worlds/worlds.h"
#include "engine/physics/collider.h"
#include "engine/render/draw_list.h"
#include "player/runner.h"
#include "player/track_tags.h"

namespace tandril::content {
namespace {

using Area = enCellSubTheme;

constexpr float kHalfTile = kTileLength / 2;
/// Straight tiles take these in turn, whatever their cell type, so that no two neighbours look alike.
constexpr int kStraightVariants = 5;
/// The camera glides in from the hub across the right side of the home tile, up to here.
constexpr float kHomeOpenUntil = 14;
/// How far the camera travels while the fog turns from daylight to gloom, or back.
constexpr float kDuskLength = 14;
constexpr float kDarknessDistance = 52;
/// Along the start tile, where the run sets off.
constexpr float kStartGate = 8;

enum class TileKind { Straight, Start, Home, Transition, TunnelExit };

struct TilePlan {
    enCellTheme theme;
    TileKind kind;
    Area area;
    Area next = area;

    auto operator<=>(const TilePlan&) const = default;  // NOLINT(modernize-use-nullptr): a false report on "= default"
};

const Dresser& DresserOf(const Theme& theme, Area area) {
    switch (area) {
        case Area::OuterCity: return theme.outer;
        case Area::Park: return theme.park;
        case Area::Tunnel: return theme.tunnel;
        default: return theme.inner;
    }
}

Stretch RightSide(const Stretch& s) {
    return s.With(s.m.Unseen(kRight));
}

Stretch LeftSide(const Stretch& s) {
    return {s.m.Unseen(kLeft).Scaled({-1, 1, 1}), s.dice, s.from, s.to, s.variant + 1};
}

Model Shaded(const Model& m) {
    return m.Grounded(1.6f, 0.16f);
}

void Dress(const Dresser& dresser, const Stretch& s) {
    const Stretch standing = s.With(Shaded(s.m));
    dresser.side(RightSide(standing));
    dresser.side(LeftSide(standing));
    if (dresser.overhead) dresser.overhead(standing);
    dresser.ground(s);
}

void DressHome(const Dresser& dresser, const Stretch& s) {
    const Stretch pastTheGlide{Shaded(s.m), s.dice, kHomeOpenUntil, s.to, s.variant};
    dresser.side(RightSide(pastTheGlide));
    dresser.side(LeftSide(s.With(Shaded(s.m))));
    dresser.ground(s);
}

/// A wall across the land with a gap for the road. It runs deep, to close off any valley or water before it.
void CrossWall(const Model& m, const Theme& theme, float gapEdge, float height) {
    constexpr float kDepth = 14, kThickness = 1.2f;
    const Model side = m.MirrorX().At((gapEdge + kLandEdge) / 2, 0, kThickness / 2);
    side.Block(kZero, {kLandEdge - gapEdge, height, kThickness}, theme.wall);
    side.Block({0, height, 0}, {kLandEdge - gapEdge, 0.35f, kThickness + 0.4f}, theme.wallTrim);
    m.Panel({0, -kDepth / 2 - 0.03f, 0}, {2 * kLandEdge, kDepth}, theme.wall);
}

void TunnelWall(const Model& m, const Theme& theme) {
    constexpr float kHeight = 12;
    CrossWall(m, theme, kTunnelEdge - 0.1f, kHeight);
    m.Block({0, kHeadroom + 0.2f, 0.6f}, {2 * kTunnelEdge - 0.2f, kHeight - kHeadroom + 0.15f, 1.2f}, theme.wall);
    theme.tunnelMouth(m);
}

void DressTransition(const Theme& theme, const TilePlan& plan, const Stretch& s) {
    Dress(DresserOf(theme, plan.area), {s.m, s.dice, s.from, 0, s.variant});
    Dress(DresserOf(theme, plan.next), {s.m, s.dice, 0, s.to, s.variant + 2});
    if (plan.next == Area::Tunnel) {
        TunnelWall(Shaded(s.m), theme);
    } else {
        CrossWall(Shaded(s.m), theme, kTunnelEdge, 3);
        theme.gate(Shaded(s.m));
    }
}

MeshPtr Sculpt(const TilePlan& plan, int variant) {
    const Theme& theme = ThemeOf(plan.theme);
    const Dresser& dresser = DresserOf(theme, plan.area);
    Dice dice(variant + 10 * (static_cast<int>(plan.kind) +
                              10 * (static_cast<int>(plan.area) + 10 * static_cast<int>(plan.next))));
    const Model whole;
    const Stretch s{whole.Unseen(kForward), dice, -kHalfTile, kHalfTile, variant};
    switch (plan.kind) {
        case TileKind::Straight: Dress(dresser, s); break;
        case TileKind::Start:
            Dress(dresser, s);
            theme.gate(Shaded(s.m).At(0, 0, kStartGate));
            break;
        case TileKind::Home: DressHome(dresser, s.With(whole)); break;
        case TileKind::Transition: DressTransition(theme, plan, s); break;
        case TileKind::TunnelExit:
            Dress(dresser, s);
            TunnelWall(Shaded(s.m).At(0, 0, kHalfTile - 1.2f), theme);
            break;
    }
    return whole.Build("Tile");
}

/// Only the meshes of the theme in use are kept: all five would take more memory than the rest of the game.
MeshPtr TileMesh(const TilePlan& plan, int variant) {
    static std::map<std::pair<TilePlan, int>, MeshPtr> meshes;
    std::erase_if(meshes, [&](const auto& entry) { return entry.first.first.theme != plan.theme; });
    MeshPtr& mesh = meshes[{plan, variant}];
    if (!mesh) mesh = Sculpt(plan, variant);
    return mesh;
}

/// Draws a tile. It takes a mesh each time it leaves its pool, and darkens the fog while the camera is under its roof.
class TileRenderer : public MeshRenderer {
public:
    explicit TileRenderer(const TilePlan& plan) : plan_(plan) { SetMaterial(LitMaterial()); }

    void OnEnabled() override {
        static int straightsShown = 0;
        MeshRenderer::OnEnabled();
        mesh = TileMesh(plan_, plan_.kind == TileKind::Straight ? straightsShown++ % kStraightVariants : 0);
    }

    void OnDisabled() override {
        MeshRenderer::OnDisabled();
        mesh = nullptr;
    }

    void Submit(DrawList& list) override {
        MeshRenderer::Submit(list);
        if (plan_.next != Area::Tunnel) return;
        const float cameraZ = list.View().eye.z - Object().Position().z;
        list.TintFog(ThemeOf(plan_.theme).gloom.ToColor(), Gloom(cameraZ));
        if (plan_.kind == TileKind::Transition && cameraZ < 0) SubmitDarkness(list, cameraZ);
    }

private:
    /// Seen from outside, the far end of a tunnel would dissolve into the sky. This backs away in front of the camera.
    void SubmitDarkness(DrawList& list, float cameraZ) {
        static const MeshPtr panel = BuildMesh([](const Model& m) {
            m.Panel({0, kTunnelHeight / 2 - 0.1f, 0}, {2 * kTunnelEdge, kTunnelHeight + 0.2f}, Glow(0xffffff));
        });
        darkness_.color = ThemeOf(plan_.theme).gloom.ToColor();
        const Vec3 place{0, 0, std::max(cameraZ + kDarknessDistance, 1.5f)};
        list.AddMesh(*panel, darkness_, glm::translate(Object().WorldMatrix(), place));
    }

    float Gloom(float cameraZ) const {
        const float start = -kHalfTile;
        // The margin covers the rounding between one tile's end and the next one's start.
        if (cameraZ < start - 0.1f || cameraZ > kHalfTile + 0.1f) return 0;
        if (plan_.kind == TileKind::Transition) return InverseLerp(-kDuskLength, 0, cameraZ);
        if (plan_.kind == TileKind::TunnelExit) return InverseLerp(start + kDuskLength, start, cameraZ);
        return 1;
    }

    TilePlan plan_;
    Material darkness_;
};

/// Wider than the lanes and a little longer than the tile, so that no probe falls through a seam.
void AddGround(SceneObject& tile) {
    SceneObject& ground = tile.AddChild("Ground");
    ground.SetLayer(Runner::WALKABLE_LAYER);
    ground.Add<BoxCollider>(Vec3(0, -0.5f, 0), Vec3(12, 1, kTileLength + 1));
}

/// Where a tile's gateway stands, if it has one.
std::optional<float> GateOf(const TilePlan& plan) {
    if (plan.kind == TileKind::Start) return kStartGate;
    if (plan.kind == TileKind::Transition && plan.next != Area::Tunnel) return 0.0f;
    return std::nullopt;
}

/// The posts of a gateway, just beyond the outer lanes. They mark the end of a stretch, and the side probes that look
/// for a wall after a lane change pass them by.
void AddGateposts(SceneObject& tile, float z) {
    constexpr Vec3 kPost{0.8f, kHeadroom, 0.8f};
    constexpr float kInnerFace = 3.0f;
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& post = tile.AddChild("Gatepost");
        post.SetLayer(Runner::WALKABLE_LAYER);
        post.SetTag(TrackTag::kFinish);
        post.Add<BoxCollider>(Vec3(side * (kInnerFace + kPost.x / 2), kPost.y / 2, z - 0.3f), kPost);
    }
}

TemplatePtr Tile(const TilePlan& plan, std::string_view role) {
    return MakeTemplate(fmt::format("{}_{}_{}", NameOf(plan.theme), NameOf(plan.area), role),
                        [plan](SceneObject& root) {
                            root.Add<TileRenderer>(plan);
                            AddGround(root);
                            if (const std::optional<float> gate = GateOf(plan)) AddGateposts(root, *gate);
                        });
}

std::shared_ptr<TandrilRunSubTheme> TileSet(enCellTheme theme, Area area, std::vector<Area> leadsTo) {
    auto set = std::make_shared<TandrilRunSubTheme>();
    set->SubTheme = area;
    set->availableTransitions = std::move(leadsTo);
    const TilePlan straight{theme, TileKind::Straight, area};
    set->StraightTile1 = Tile(straight, "A");
    set->StraightTile2 = Tile(straight, "B");
    set->StraightTile3 = Tile(straight, "C");
    set->StraightTile4 = Tile(straight, "D");
    set->ResurectTile = Tile(straight, "Resurect");
    set->StartTile = Tile(area == Area::InnerCity ? TilePlan{theme, TileKind::Start, area} : straight, "Start");
    if (area == Area::InnerCity) set->HomeTile = Tile({theme, TileKind::Home, area}, "Home");

    if (area == Area::Tunnel) {
        // The tunnel runs to the very end of this tile, so it serves whichever theme lies beyond.
        set->TransitionTileInner = set->TransitionTileThemeChina = set->TransitionTileThemeAztec =
            set->TransitionTileThemeEgypt = set->TransitionTileThemeCity = set->TransitionTileThemeWildWest =
                Tile({theme, TileKind::TunnelExit, area}, "Exit");
        return set;
    }
    set->TransitionTileInner = Tile({theme, TileKind::Transition, area, Area::InnerCity}, "ToInner");
    set->TransitionTileOuter = Tile({theme, TileKind::Transition, area, Area::OuterCity}, "ToOuter");
    set->TransitionTilePark = Tile({theme, TileKind::Transition, area, Area::Park}, "ToPark");
    set->TransitionTileTunnel = Tile({theme, TileKind::Transition, area, Area::Tunnel}, "ToTunnel");
    return set;
}

}  // namespace

const Theme& ThemeOf(enCellTheme theme) {
    switch (theme) {
        case enCellTheme::Aztec: return AztecTheme();
        case enCellTheme::Egypt: return EgyptTheme();
        case enCellTheme::City: return CityTheme();
        case enCellTheme::WildWest: return WildWestTheme();
        default: return ChinaTheme();
    }
}

// Only a tunnel leads back to the inner city, so that the theme changes every few minutes.
TandrilRunEnvironments BuildTileSets(enCellTheme theme) {
    return {.Inner = TileSet(theme, Area::InnerCity, {Area::OuterCity, Area::Park}),
            .Outer = TileSet(theme, Area::OuterCity, {Area::Park, Area::Tunnel}),
            .Park = TileSet(theme, Area::Park, {Area::OuterCity, Area::Tunnel}),
            .Tunnel = TileSet(theme, Area::Tunnel, {Area::InnerCity})};
}

TemplatePtr EditorTileTemplate() {
    return MakeTemplate("City_InnerCity_A", [](SceneObject& root) {
        ShowMesh(root, CachedMesh("worlds/editor_tile", [](const Model& m) {
                     // Only the road: buildings would hide it from a camera that orbits.
                     Dice dice;
                     // A little sunk, so that the grid lines on the ground show.
                     const Model sunk = m.At(0, -0.05f, 0);
                     const Stretch s{sunk, dice, -kHalfTile, kHalfTile};
                     Asphalt(s, 0x383d49, 0xf2f2ea);
                     Kerbs(s, 0xc9c6c0);
                     s.BothSides().Band(kKerbEdge, 5, 0.1f, 0xaaa7a3);
                 }));
    });
}

}  // namespace tandril::content
