/*
 * Lays obstacles on a test track, runs the hero into them and checks whether it survives and in
 * which lane, at what height and in which state it ends up. A test usually lays a track, times a
 * swipe by distance or by seconds before a place, and runs to a point beyond the obstacle; a new
 * track also revives a hero who died on the last one. Places are measured from the start line, so
 * z is how far into the first tile a thing stands, and negative values belong to the run-up.
 */
#include "content/obstacles/footprints.h"
#include "engine/animation/clip_player.h"
#include "player/animation/player_animation.h"
#include "player/rival/ai_chase.h"
#include "player/run_fixture.h"
#include "progression/record/player_data.h"
#include "track/world/run_controller.h"

namespace tandril {
namespace {

using enum HLObstacleType;
using content::kDeckHeight;
using content::kRailHeight;
using content::Shape;

// Everything that stands on the track, met at the lowest and highest speed and at three frame rates.
class ObstacleTest : public AtPace<RunTest> {
protected:
    // The run starts at the lowest speed, and the hero meets each obstacle at the pace's.
    void SetUp() override {
        speed = GetParam().speed;
        StartRun(GetParam().framesPerSecond);
        // The rival would arrive after about a minute, and its bombs could kill the hero in the
        // middle of a long series of obstacles.
        AIChase::instance->StopAllRivalRoutines();
    }

    float HighestPointUpTo(float z) {
        float highest = 0;
        // The height is sampled after each frame, and a death on the way fails the test here. The
        // result starts at zero, so it is never negative.
        EXPECT_TRUE(RunTo(z, [&] { highest = std::max(highest, Where().y); }));
        return highest;
    }
};

TEST_P(ObstacleTest, TheRightMovePassesAndTheWrongOneKills) {
    // Tells whether a jump or a slide gets the hero past a shape; running straight on kills at
    // each of the listed shapes, and changing lane saves at each.
    struct Rule {
        Shape shape;
        bool jump, slide;
    };
    constexpr Rule kRules[] = {{Shape::Wall, false, false},
                               {Shape::Vehicle, false, false},
                               {Shape::Hurdle, true, false},
                               {Shape::Arch, false, true},
                               {Shape::Bar, true, true}};

    for (std::size_t kind = 0; kind < kObstacleTypeCount; ++kind) {
        const auto type = static_cast<HLObstacleType>(kind);
        const content::Footprint& footprint = content::FootprintOf(type);
        const Rule* rule = std::ranges::find(kRules, footprint.shape, &Rule::shape);
        // Shapes without a rule, which are not simply passed or hit, are left out here.
        if (rule == std::end(kRules)) continue;

        const std::pair<std::string_view, bool> moves[] = {
            {"", false}, {"up", rule->jump}, {"down", rule->slide}, {"left", true}};
        for (const auto& [move, passes] : moves) {
            // Something wider than a lane is centred between the middle and right lanes, so it
            // still blocks the hero's lane while the swipe to the left has somewhere to go.
            Lay({{type, footprint.width > kLane ? 0.5f : 0}});
            // A jump lasts about 0.87 seconds, so 0.35 seconds after the swipe the hero is close
            // to its highest point, and a slide of 0.92 seconds is still under way.
            if (!move.empty()) SwipeBefore(0, 0.35f, move);
            EXPECT_EQ(RunTo(footprint.length + 3), passes) << NameOf(type) << " after the swipe \"" << move << '"';
        }
    }
}

TEST_P(ObstacleTest, RampsLeadOntoDecksThatCarryTheHeroToTheirEnd) {
    for (const HLObstacleType ramp : {RAMP1, RAMP2, RAMP3, RAMP4, SCAFFOLD_RAMP}) {
        // The offsets move the ramp against the frames, which decides where the probes meet it.
        for (const float z : {0.0f, 0.13f, 0.31f, 0.77f}) {
            SCOPED_TRACE(testing::Message() << NameOf(ramp) << " at " << z);
            const float end = z + content::FootprintOf(ramp).length;
            // The bus begins exactly where the ramp ends, so a gap or a step at the joint would
            // show as a fall or a crash.
            Lay({{ramp, 0, z}, {BUSLONG4, 0, end}});
            ASSERT_TRUE(RunTo(end + 6));
            EXPECT_NEAR(Where().y, kDeckHeight, 0.01f);
            // By now the hero has run off the far end of the bus and must be back on the ground.
            ASSERT_TRUE(RunTo(end + 30));
            EXPECT_NEAR(Where().y, 0, 0.01f);
        }
    }
}

TEST_P(ObstacleTest, ALaneChangeIntoAVehicleBouncesBackButCrossesToItsDeck) {
    // The bus fills the left lane beside the hero, so a swipe from the ground at 4 meets its side
    // and must lead back to the middle.
    Lay({{BUSLONG12, -1}});
    SwipeBefore(4, 0, "left");
    bool stumbled = false;
    // The stumble is over before the end of the run, so it is looked for after each frame.
    ASSERT_TRUE(RunTo(20, [&] { stumbled = stumbled || Hero().m_Stumble > 0; }));
    EXPECT_TRUE(stumbled);
    EXPECT_EQ(Where().x, 0);

    // Here a ramp in the middle lane first lifts the hero, and the same swipe then ends on the
    // deck of the bus.
    Lay({{RAMP4}, {BUSLONG12, -1, 6}});
    SwipeBefore(10, 0, "left");
    ASSERT_TRUE(RunTo(25));
    EXPECT_EQ(Where().x, -kLane);
    EXPECT_NEAR(Where().y, kDeckHeight, 0.01f);
}

TEST_P(ObstacleTest, RailsCarryTheHeroRoundTurnsAndUpAndDown) {
    // The lane and height are those at the end of the piece, so they also say where the next piece
    // has to begin.
    struct Piece {
        HLObstacleType type;
        float laneAfter, heightAfter;
    };
    constexpr Piece kPieces[] = {
        {GRINDSTRAIGHT, 0, kRailHeight},       {GRINDSHORTLEFTTURN, -1, kRailHeight},
        {GRINDSHORTRIGHTTURN, 0, kRailHeight}, {GRINDUP, 0, kDeckHeight},
        {GRINDUPPERRIGHTTURN, 1, kDeckHeight}, {GRINDUPPERSTRAIGHT, 1, kDeckHeight},
        {GRINDUPPERLEFTTURN, 0, kDeckHeight},  {GRINDUPPERDOWN, 0, kRailHeight},
        {GRINDSHORTRIGHTTURN, 1, kRailHeight},
    };
    std::vector<Placed> first{{GRINDSTART}}, second;
    float z = 4, lane = 0;
    for (const Piece& piece : kPieces) {
        // A tile holds only one cell's length, so pieces beyond it go to the second tile with the
        // spacing taken off. The first piece starts at 4, after the opening rail, and each takes 8
        // units: the left turn at 12 ends at 20, where the next piece starts in lane -1.
        if (z < GameConstants::CellSpacing) {
            first.push_back({piece.type, lane, z});
        } else {
            second.push_back({piece.type, lane, z - GameConstants::CellSpacing});
        }
        z += 8;
        lane = piece.laneAfter;
    }
    RunTest::Lay({MakeTile(first), MakeTile(second)}, GetParam().speed, 0, 10);

    z = 4;
    for (const Piece& piece : kPieces) {
        SCOPED_TRACE(NameOf(piece.type));
        z += 8;
        // The check comes one unit before the end of the piece, where the hero has nearly reached
        // the new lane and height; the tolerance of 0.35 allows for the rest.
        ASSERT_TRUE(RunTo(z - 1));
        EXPECT_EQ(Hero().currentPlayerState, PlayerState::Grinding);
        EXPECT_LE(GameData::PlayerRunSpeed, GamePlayer::kTopGrindSpeed);
        EXPECT_NEAR(Where().x, piece.laneAfter * kLane, 0.35f);
        EXPECT_NEAR(Where().y, piece.heightAfter, 0.35f);
    }
    ASSERT_TRUE(RunTo(z + 15));
    EXPECT_EQ(Hero().currentPlayerState, PlayerState::Running);
    // The last turn ends in the right lane, and after the rail the hero must stand exactly on that
    // lane.
    EXPECT_EQ(Where().x, kLane);
    EXPECT_GT(PlayerData::GrindingTime(), 3);
}

TEST_P(ObstacleTest, AJumpAndASwipeLeaveARail) {
    Lay({{GRINDSTART}, {GRINDSTRAIGHT, 0, 4}, {GRINDSTRAIGHT, 0, 12}, {GRINDSTRAIGHT, 0, 20}, {GRINDSTRAIGHT, 0, 28}});
    SwipeBefore(6, 0, "up");
    // A quarter of a second into the jump the hero is still in the air, so the second swipe is
    // made between rail and ground.
    driver->Wait(0.25f);
    driver->Swipe("right");
    driver->Wait(1);
    EXPECT_EQ(Hero().currentPlayerState, PlayerState::Running);
    EXPECT_EQ(Where().x, kLane);
}

TEST_P(ObstacleTest, ASidewaysSwipeStepsOffARailAndBackOn) {
    Lay({{GRINDSTART}, {GRINDSTRAIGHT, 0, 4}, {GRINDSTRAIGHT, 0, 12}, {GRINDSTRAIGHT, 0, 20}, {GRINDSTRAIGHT, 0, 28}});
    SwipeBefore(10, 0, "left");
    ASSERT_TRUE(RunTo(22));
    EXPECT_EQ(Hero().currentPlayerState, PlayerState::Running);
    EXPECT_EQ(Where().x, -kLane);

    // The rail runs on to 36, so at 22 there is still enough of it beside the hero to step back
    // onto.
    driver->Swipe("right");
    ASSERT_TRUE(RunTo(33));
    EXPECT_EQ(Hero().currentPlayerState, PlayerState::Grinding);
}

TEST_P(ObstacleTest, AJumpOffATurningRailEndsInALane) {
    Lay({{GRINDSTART}, {GRINDSTRAIGHT, 0, 4}, {GRINDSHORTLEFTTURN, 0, 12}});
    // The turn reaches from 12 to 20, so at 17 the hero jumps from a point between two lanes and
    // has to come down exactly on one.
    SwipeBefore(17, 0, "up");
    ASSERT_TRUE(RunTo(55));
    EXPECT_EQ(Where().x, -kLane);
}

TEST_P(ObstacleTest, TheHeroRunsAgainWhereverOnARailItLanded) {
    // The opening rail is four units long and ends at 24. Moving the take-off by a hundredth of a
    // second at a time shifts the landing along it in small steps, to find any place that leaves
    // the wrong animation playing.
    for (float takeOff = 0.75f; takeOff < 0.9f; takeOff += 0.01f) {
        Lay({{GRINDSTART, 0, 20}});
        SwipeBefore(24, takeOff, "up");
        ASSERT_TRUE(RunTo(24));
        driver->Wait(1.2f);
        EXPECT_TRUE(Hero().playerAnim->playerAnim->IsPlaying(PlayerAnimation::RUN)) << takeOff;
    }
}

TEST_P(ObstacleTest, ASpringThrowsTheHeroOverAWall) {
    Lay({{SPRING_PLATFORM}, {AVOID2, 0, 12}});
    // An ordinary jump reaches about 1.7, so the spring throws the hero almost three times as
    // high. Running to 50 also proves that the wall at 12 did not kill it.
    EXPECT_NEAR(HighestPointUpTo(50), 4.9f, 0.25f);
}

TEST_P(ObstacleTest, EachScaffoldIsOpenAndClosedWhereItLooksIt) {
    struct Case {
        HLObstacleType type;
        bool beneath, onTop;
    };
    constexpr Case kCases[] = {{SCAFFOLD_FLAT, true, true},         {SCAFFOLD_BLOCK_SIDE, true, true},
                               {SCAFFOLD_BLOCK_FRONT, false, true}, {SCAFFOLD_H, false, true},
                               {SCAFFOLD_AVOID1, true, false},      {SCAFFOLD_AVOID2, false, false}};
    for (const auto& [type, beneath, onTop] : kCases) {
        // Without a ramp the hero stays on the road and meets the piece from beneath; the second
        // track leads up a ramp and meets it on the deck.
        Lay({{SCAFFOLD_TRIGGER_START}, {type, 0, 8}, {SCAFFOLD_TRIGGER_END, 0, 17}});
        EXPECT_EQ(RunTo(19), beneath) << NameOf(type);
        Lay({{SCAFFOLD_RAMP}, {type, 0, 8}});
        EXPECT_EQ(RunTo(19), onTop) << NameOf(type);
    }

    Lay({{SCAFFOLD_H}});
    // The table says that a running hero dies beneath this piece, so the slide is what lets it
    // through.
    SwipeBefore(4, 0.35f, "down");
    EXPECT_TRUE(RunTo(6));
    EXPECT_TRUE(Hero().onScaffold) << "the camera ducks under the deck";
    driver->Wait(1.6f);
    EXPECT_FALSE(Hero().onScaffold);
}

TEST_P(ObstacleTest, APipeSlidesTheHeroThroughRefusingSwipesAndKicksItOutWithAJump) {
    const float end = content::FootprintOf(SLIDEY).length;
    Lay({{SLIDEY}});
    // The swipe up falls inside the pipe and must be ignored. The slide checked below began
    // without a swipe down.
    SwipeBefore(4, 0, "up");
    EXPECT_TRUE(Hero().inPipe);
    EXPECT_TRUE(Movement().IsSliding());
    EXPECT_LT(HighestPointUpTo(end - 2), 0.05f) << "through the flaps at its mouth and along its slide";
    EXPECT_TRUE(Hero().onSlide);
    EXPECT_TRUE(Hero().clippingRoof) << "the camera ducks under its hoops";

    // The jump out of the pipe comes by itself, within 20 units of its end, and the flags set
    // inside must be gone after it.
    EXPECT_GT(HighestPointUpTo(end + 20), 1);
    EXPECT_FALSE(Hero().inPipe);
    EXPECT_FALSE(Movement().IsSliding());
    EXPECT_FALSE(Hero().clippingRoof);
}

TEST_P(ObstacleTest, TheRoadWorksBeforeABarrierKillTheHeroWhoRunsOntoThem) {
    Lay({{JUMP4}});
    // The hero dies before reaching z zero, where the barrier is placed, because what belongs to
    // it also stands in front.
    EXPECT_FALSE(RunTo(1));
    EXPECT_LT(Where().z, 0) << "short of the barrier";
    EXPECT_TRUE(Hero().playerAnim->playerAnim->IsPlaying(PlayerAnimation::HIT_DUCK));
}

TEST_P(ObstacleTest, ASpeedLaneActsOnceAndOnlyUnderfoot) {
    const float speed = GetParam().speed;
    for (const auto& [type, factor] : {std::pair{FASTLANE, 1.5f}, {SLOWLANE, 0.5f}}) {
        Lay({{type}});
        RunTo(2);
        EXPECT_NEAR(GameData::PlayerRunSpeed, speed * factor, 0.001f);
        // The change of speed wears off within 0.45 seconds and must return to the exact pace, not
        // be applied a second time.
        driver->Wait(0.45f);
        EXPECT_NEAR(GameData::PlayerRunSpeed, speed, 0.001f);
        driver->Wait(0.5f);

        Lay({{type}});
        // This swipe has the hero in the air while it crosses the lane, so the speed must not
        // change.
        SwipeBefore(0, 0.2f, "up");
        RunTo(4);
        EXPECT_NEAR(GameData::PlayerRunSpeed, speed, 0.001f);
    }
}

TEST_P(ObstacleTest, TheTunnelBlockerBoostsTheHeroThroughItsWall) {
    Lay({{TUNNEL_BLOCKER, 0, 3}}, 1);
    ASSERT_TRUE(RunTo(25));
    EXPECT_TRUE(Hero().TunnelBoost);
    // The hero survives the blocker at more than twice its speed, and by 60 both the boost and the
    // extra speed must have ended.
    EXPECT_GT(GameData::PlayerRunSpeed, 2 * GetParam().speed);
    ASSERT_TRUE(RunTo(60));
    EXPECT_FALSE(Hero().TunnelBoost);
    EXPECT_NEAR(GameData::PlayerRunSpeed, GetParam().speed, 0.001f);
}

INSTANTIATE_TEST_SUITE_P(, ObstacleTest, EveryPace(), PaceName);

}  // namespace
}  // namespace tandril
