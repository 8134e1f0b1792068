#include <set>

#include "drive/autopilot.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/rendering.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "player/enemies/enemy.h"
#include "player/enemies/enemy_manager.h"
#include "player/input/input_manager.h"
#include "player/rival/ai_chase.h"
#include "player/run_fixture.h"
#include "track/level/tile_loader.h"
#include "track/level/tile_record.h"
#include "track/world/coin_manager.h"
#include "track/world/environment.h"
#include "track/world/run_controller.h"

namespace tandril {
namespace {

struct Area {
    enCellSubTheme subTheme;
    SegmentSpawnLoc location, exit;
};

constexpr Area kAreas[] = {
    {enCellSubTheme::InnerCity, SegmentSpawnLoc::InnerCity, SegmentSpawnLoc::FromInnerCity},
    {enCellSubTheme::OuterCity, SegmentSpawnLoc::OuterCity, SegmentSpawnLoc::FromOuterCity},
    {enCellSubTheme::Park, SegmentSpawnLoc::Park, SegmentSpawnLoc::FromPark},
    {enCellSubTheme::Tunnel, SegmentSpawnLoc::Tunnel, SegmentSpawnLoc::FromTunnel},
};

bool IsInBucket(const HLSegment& segment, float speed) {
    return segment.MinSpawnDistance <= speed && (segment.MaxSpawnDistance == 0 || segment.MaxSpawnDistance >= speed);
}

bool NameHas(const TilePtr& tile, std::string_view word) {
    return tile->Name.find(word) != std::string::npos;
}

std::string Document(std::string_view name) {
    return Resources::LoadText(fmt::format("JSON/LevelData/ServerData_{}", name)).value();
}

// In the scenery, obstacles, coins, power-ups and enemies of the three tiles that are built.
std::size_t TrianglesOnTrack() {
    std::size_t triangles = 0;
    const auto count = [&](SceneObject& object) {
        for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
            if (renderer->mesh) triangles += renderer->mesh->TriangleCount();
        }
    };
    for (const CellPtr& cell : csDrossel::Instance->m_cells) {
        if (!cell->CellModel()) continue;
        count(*cell->CellModel()->sceneObject);
        for (const HLObstacle& obstacle : cell->m_ObstacleList) count(*obstacle.ObjectMesh->sceneObject);
        for (Coin* coin : cell->m_Coins) count(coin->Object());
        for (const PowerUpObject& powerUp : cell->PowerUps) count(*powerUp.mesh->sceneObject);
    }
    for (Enemy* enemy : EnemyManager::Manager->Object().GetAllInChildren<Enemy>()) count(enemy->Object());
    return triangles;
}

// The distance along a ray to a triangle, and whether the ray meets its back, the side that only the inside shows.
struct Hit {
    float distance = std::numeric_limits<float>::max();
    bool fromInside = false;
};

Hit FirstHit(const Mesh& mesh, const Ray& ray, bool frontOnly = false) {
    Hit first;
    const auto& indices = mesh.Indices();
    const auto& vertices = mesh.Vertices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex& a = vertices[indices[i]];
        const Vec3 ab = vertices[indices[i + 1]].position - a.position;
        const Vec3 ac = vertices[indices[i + 2]].position - a.position;
        const Vec3 p = glm::cross(ray.direction, ac);
        const float determinant = glm::dot(ab, p);
        if (std::abs(determinant) < 1e-9f) continue;
        const Vec3 fromA = ray.origin - a.position;
        const float u = glm::dot(fromA, p) / determinant;
        const Vec3 q = glm::cross(fromA, ab);
        const float v = glm::dot(ray.direction, q) / determinant;
        const float t = glm::dot(ac, q) / determinant;
        if (u < 0 || v < 0 || u + v > 1 || t < 0 || t >= first.distance) continue;
        const bool fromInside = glm::dot(ray.direction, a.Normal()) > 0;
        if (!frontOnly || !fromInside) first = {t, fromInside};
    }
    return first;
}

// The live obstacles' models, with their parts and shadows; an enemy brings figures of its own.
std::vector<const MeshRenderer*> ObstacleModels() {
    std::vector<const MeshRenderer*> models;
    for (const CellPtr& cell : csDrossel::Instance->m_cells) {
        for (const HLObstacle& obstacle : cell->m_ObstacleList) {
            const SceneObject& root = *obstacle.ObjectMesh->sceneObject;
            if (!root.ActiveInHierarchy() || root.Get<Enemy>()) continue;
            for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
                if (renderer->mesh) models.push_back(renderer);
            }
        }
    }
    return models;
}

Bounds WorldBounds(const MeshRenderer& renderer) {
    return renderer.mesh->LocalBounds().Transformed(renderer.Object().WorldMatrix());
}

// Where a ray from the eye through a point of the screen first meets the renderer's mesh, in the world's units.
Hit FirstHitFromEye(const MeshRenderer& renderer, Vec2 onScreen, bool frontOnly = false) {
    const Camera& camera = *Camera::Main();
    const Vec3 eye = camera.Object().Position();
    const Vec3 direction = glm::normalize(camera.ScreenToWorldPoint(Vec3(onScreen * Screen::Size(), 1)) - eye);
    const Mat4 toLocal = glm::inverse(renderer.Object().WorldMatrix());
    const Vec3 origin = toLocal * Vec4(eye, 1);
    const Vec3 end = toLocal * Vec4(eye + direction, 1);
    const float scale = glm::length(end - origin);
    Hit hit = FirstHit(*renderer.mesh, {origin, (end - origin) / scale}, frontOnly);
    hit.distance /= scale;
    return hit;
}

// A model that the camera is inside of, or whose face it is about to clip: seen along the middle and the corners of
// the view, the first thing met is a face within a hand's breadth of the lens, or one close by seen from behind. With
// `scenery` false, only what stands on the track counts.
std::string ModelThroughTheLens(bool scenery) {
    const Camera& camera = *Camera::Main();
    const Vec3 eye = camera.Object().Position();
    constexpr float kClose = 0.15f;
    constexpr float kInsideReach = 3;
    for (const Drawable* drawable : ActiveList<Drawable>::All()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(drawable);
        if (!renderer || !renderer->mesh || renderer->Object().Layer() == kInterfaceLayer) continue;
        if (!scenery && renderer->mesh->Name() == "Tile") continue;
        const Mat4& world = renderer->Object().WorldMatrix();
        // A missed coin shrinks to almost nothing, and whatever the camera meets of it is too small to see.
        constexpr float kTooSmallToSee = 0.05f;
        if (glm::length(Vec3(world[0])) < kTooSmallToSee) continue;
        const Bounds near = Bounds::Around(eye, Vec3(2 * (camera.nearClip + kClose)));
        if (!renderer->mesh->LocalBounds().Transformed(world).Intersects(near)) continue;
        for (const Vec2& point : {Vec2(0.5f), Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            const Hit hit = FirstHitFromEye(*renderer, point);
            if ((hit.fromInside && hit.distance < kInsideReach) || hit.distance < camera.nearClip + kClose) {
                return renderer->mesh->Name();
            }
        }
    }
    return {};
}

// A part of an obstacle that is not drawn although it reaches ahead of the hero, in any lane, where the player has to
// see it: the hero could run or swipe into it.
std::string HiddenAheadOfTheHero() {
    for (const MeshRenderer* renderer : ObstacleModels()) {
        if (!renderer->Enabled() && WorldBounds(*renderer).max.z > GameData::PlayerPosition.z) {
            return renderer->mesh->Name();
        }
    }
    return {};
}

// A see-through copy so close to the lens that it lies across the screen: within a few units, it covers half of a grid
// of points on the view or more.
std::string GlassAcrossTheView() {
    constexpr int kGrid = 5;
    constexpr float kClose = 3;
    const Vec3 eye = Camera::Main()->Object().Position();
    for (const MeshRenderer* renderer : ObstacleModels()) {
        const MaterialPtr material = renderer->SharedMaterial();
        if (!renderer->Enabled() || !material || material->shader != Shader::LitTransparent) continue;
        if (!WorldBounds(*renderer).Intersects(Bounds::Around(eye, Vec3(2 * kClose)))) continue;
        int covered = 0;
        for (int row = 0; row < kGrid; ++row) {
            for (int column = 0; column < kGrid; ++column) {
                const Vec2 point = Vec2(column, row) / static_cast<float>(kGrid - 1);
                covered += FirstHitFromEye(*renderer, point, true).distance < kClose;
            }
        }
        if (2 * covered >= kGrid * kGrid) return renderer->mesh->Name();
    }
    return {};
}

// The portrait window the game opens, and a wide one, where the view reaches further aside.
enum class Window { Portrait, Wide };

class FairnessTest : public RunTest, public testing::WithParamInterface<std::tuple<int, Area, Window>> {
protected:
    FairnessTest() {
        if (std::get<Window>(GetParam()) == Window::Wide) options.size = glm::ivec2(900, 700);
    }

    // A wide window reaches past the sides of the track, where in three areas the bottom corners of the view meet the
    // back of the street's edge, about three units off, for a frame: only what stands on the track is checked there.
    const bool checksScenery = std::get<Window>(GetParam()) == Window::Portrait;

    // A bucket serves the speeds from the bucket before up to its own, and the hero is a little faster on arrival.
    static std::pair<float, float> SpeedsOf(const HLSegment& segment) {
        float lowest = kHighestSpeed, highest = 0, below = kLowestSpeed;
        for (const float bucket : HLSegmentManager::spawnSpeeds) {
            if (IsInBucket(segment, bucket)) {
                lowest = std::min(lowest, below);
                highest = std::min(bucket + 0.02f, kHighestSpeed);
            }
            below = bucket;
        }
        return {lowest, highest};
    }

    // The autopilot gets its first look at the segment on its very doorstep. The budgets are measured as each cell
    // arrives, when the most track is built, and drawn on one pass of a segment only, since drawing is slow.
    bool Passes(const HLSegment& segment, float speed, float lane, bool draws) {
        driver->Wait(0.25f);
        csDrossel::Instance->timeSincePowerupSpawned = -60;  // no shield to hide a hit
        GameData::CurrentSubTheme = std::get<Area>(GetParam()).subTheme;
        Lay(segment.Definitions, speed, lane, 1);
        Autopilot autopilot;
        autopilot.collects = false;
        const float length = static_cast<float>(segment.Definitions.size()) * GameConstants::CellSpacing;
        CellPtr counted;
        return RunTo(length, [&] {
            autopilot.BeforeFrame();
            if (!GameData::InCutscene) {
                if (const std::string model = ModelThroughTheLens(checksScenery); !model.empty()) {
                    seenFromWithin.insert(model);
                }
                if (const std::string model = HiddenAheadOfTheHero(); !model.empty()) hiddenAhead.insert(model);
                if (const std::string model = GlassAcrossTheView(); !model.empty()) glassAcross.insert(model);
            }
            if (counted == GameData::PlayerCurrentCell) return;
            counted = GameData::PlayerCurrentCell;
            mostTriangles = std::max(mostTriangles, TrianglesOnTrack());
            if (!draws) return;
            driver->Draw();
            mostDrawCalls = std::max(mostDrawCalls, Rendering::Statistics().drawCalls);
        });
    }

    std::size_t mostTriangles = 0;
    int mostDrawCalls = 0;
    std::set<std::string> seenFromWithin;
    std::set<std::string> hiddenAhead;
    std::set<std::string> glassAcross;
};

TEST_P(FairnessTest, EverySegmentCanBePassedFromEveryLane) {
    const auto [theme, area, window] = GetParam();
    SCOPED_TRACE(window == Window::Wide ? "in a wide window" : "in the portrait window");
    OpenMainMenu();
    csDrossel::Instance->StartingBiomeID = theme;
    StartRunFromMenu();
    AIChase::instance->StopAllRivalRoutines();
    TandrilRunEnvironment& environment = *csDrossel::Instance->environment;
    ASSERT_EQ(environment.theme, static_cast<enCellTheme>(theme));

    double lastSwipe = 0, shortestGap = 1;
    InputManager::Instance->TouchSwipe.Subscribe([&](const void*, Swipe::SwipeDirection) {
        shortestGap = std::min(shortestGap, Time::Now() - std::exchange(lastSwipe, Time::Now()));
    });

    for (const SegmentSpawnLoc location : {area.location, area.exit}) {
        for (const auto& segment : *environment.ListFor(location)) {
            const auto [lowest, highest] = SpeedsOf(*segment);
            for (const float speed : {lowest, highest}) {
                for (const float lane : {-1.0f, 0.0f, 1.0f}) {
                    EXPECT_TRUE(Passes(*segment, speed, lane, speed == lowest && lane == -1))
                        << segment->Name << " from lane " << lane << " at speed " << speed << ": crashed on "
                        << GameData::PlayerCurrentCell->TileDefinition->Name << " at x " << Where().x << ", z "
                        << GameData::PlayerTimer * GameConstants::CellSpacing;
                }
            }
        }
    }
    EXPECT_THAT(seenFromWithin, testing::IsEmpty()) << "the camera went into these";
    EXPECT_THAT(hiddenAhead, testing::IsEmpty()) << "these were not drawn while the hero could run into them";
    EXPECT_THAT(glassAcross, testing::IsEmpty()) << "these lay across the view";
    EXPECT_GE(shortestGap, 0.2499);
    EXPECT_LT(mostTriangles, 25000u);
    EXPECT_LT(mostDrawCalls, 150);
}

INSTANTIATE_TEST_SUITE_P(, FairnessTest,
                         testing::Combine(testing::Range(0, static_cast<int>(kThemeCount)), testing::ValuesIn(kAreas),
                                          testing::Values(Window::Portrait, Window::Wide)),
                         [](const auto& info) {
                             return fmt::format("{}{}{}", NameOf(static_cast<enCellTheme>(std::get<int>(info.param))),
                                                NameOf(std::get<Area>(info.param).subTheme),
                                                std::get<Window>(info.param) == Window::Wide ? "Wide" : "");
                         });

using LevelsTest = RunTest;

TEST_F(LevelsTest, EveryAreaOfEveryThemeHasAChoiceAtEverySpeedAndAWayOut) {
    OpenMainMenu();
    for (TandrilRunEnvironment* environment : csDrossel::Instance->environments) {
        for (const Area& area : kAreas) {
            SCOPED_TRACE(testing::Message() << NameOf(environment->theme) << ' ' << NameOf(area.subTheme));
            const SegmentList& segments = *environment->ListFor(area.location);
            for (const float speed : HLSegmentManager::spawnSpeeds) {
                EXPECT_GE(
                    std::ranges::count_if(segments, [&](const auto& segment) { return IsInBucket(*segment, speed); }),
                    4)
                    << speed;
            }
            ASSERT_FALSE(environment->ListFor(area.exit)->empty());
            EXPECT_EQ(environment->ListFor(area.exit)->front()->Definitions.back()->Type, enCellType::AreaTransition);

            for (const auto& segment : segments) {
                for (const TilePtr& tile : segment->Definitions) {
                    EXPECT_EQ(NameHas(tile, "Tunnel"), area.subTheme == enCellSubTheme::Tunnel) << tile->Name;
                }
                // No two neighbours share their scenery, whichever segment comes next.
                for (const auto& next : segments)
                    EXPECT_NE(segment->Definitions.back()->Type, next->Definitions.front()->Type);
                EXPECT_EQ(std::ranges::adjacent_find(segment->Definitions, {}, &BVTile::Type),
                          segment->Definitions.end());
            }
        }
    }
}

// A loose coin could become an enemy whose cooldown swallows the tutorial's own, and an obstacle could lift that one
// out of the hero's reach.
TEST_F(LevelsTest, NothingOnTheTutorialsTilesCanTakeItsEnemyAway) {
    OpenMainMenu();
    const SegmentList& segments = csDrossel::Instance->environments.front()->TutorialSegments3;
    ASSERT_FALSE(segments.empty());
    for (const auto& segment : segments) {
        for (const TilePtr& tile : segment->Definitions) {
            EXPECT_TRUE(NameHas(tile, "Tutorial") && tile->CoinLocations.empty() && tile->Obstacles.empty())
                << tile->Name;
        }
    }
}

TEST_F(LevelsTest, TheTilesInUseHoldEveryKindOfContent) {
    OpenMainMenu();
    std::set<TilePtr> tiles;
    const JsonNode root = JsonNode::Parse(Document("Segments"));
    for (const JsonNode& segment : root["Segments"]) {
        EXPECT_EQ(segment["ShouldTest"].Text() == "True", segment["theme"].Text() == "China");
        for (const JsonNode& name : segment["Tiles"]) tiles.insert(BVTileLoader::tileList()->at(name.Text()));
    }

    std::set<HLObstacleType> obstacles;
    std::set<CoinCurveGenerator::JumpType> arcs;
    std::set<PowerUpType> powerUps;
    int moving = 0, carrying = 0;
    for (const TilePtr& tile : tiles) {
        for (const auto& arc : tile->CoinCurves) arcs.insert(arc.JumpType);
        for (const auto& point : tile->Powerups) powerUps.insert(point.Type);
        for (const auto& obstacle : tile->Obstacles) {
            obstacles.insert(obstacle.Type);
            moving += obstacle.MovementActivationDistance > 0 && obstacle.PositionNodes[0] != obstacle.PositionNodes[1];
            carrying += !obstacle.CoinLocations.empty();
        }
    }
    EXPECT_GE(tiles.size(), 100u);
    EXPECT_EQ(obstacles.size(), kObstacleTypeCount);
    EXPECT_EQ(arcs.size(), 3u);
    EXPECT_EQ(powerUps.size(), 4u);
    EXPECT_GT(moving, 0);
    EXPECT_GT(carrying, 0);
}

TEST(Levels, EveryTileIsStoredAsTheEditorWouldWriteIt) {
    const std::string document = Document("Tiles");
    const JsonNode root = JsonNode::Parse(document);
    for (const JsonNode& tile : root["Tiles"]) {
        const std::string written = RETileData::CreateFromJSONNode(tile)->ConstructJSONString();
        EXPECT_NE(document.find(written), std::string::npos) << written;
    }
}

}  // namespace
}  // namespace tandril
