/*
 * Turns formulas over 0..1 into the animation clips of the hero, the ninjas and the rival. Small
 * helpers for waves, humps and flutter feed movement functions that return a Pose for a moment t.
 * Many movements start from another, so a change to Run, Stand, Fall or OnGuard spreads to those
 * built on it. The lists at the end hand each function to BakeClip with a name, a length in
 * seconds and a wrap mode. The movements keep no state; only the finished lists are stored, on
 * first use.
 */
#include "content/characters/clips.h"

#include "content/characters/pose.h"
#include "engine/math/ease.h"

// Every movement is a function from 0..1 to a pose. Those that hand back to the run end on its first pose, so that
// nothing snaps.
namespace tandril::content {
namespace {

// Counts in whole turns: Wave(0.25) is 1, and adding a whole number changes nothing. A looping
// movement must therefore multiply t by whole numbers, or its end will not meet its start.
float Wave(float cycles) {
    return std::sin(cycles * 2 * kPi);
}
/// Rises from 0 to 1 and falls back, between two moments.
float Hump(float t, float from, float to) {
    // Halfway between the moments this is sin(pi / 2) = 1. Callers let t run far outside the span,
    // as Stand does for its blink, and count on InverseLerp stopping at 0 and 1.
    return std::sin(InverseLerp(from, to, t) * kPi);
}
/// Like a hump with a flat top: for a gesture that is held.
float Held(float t, float from, float to) {
    // The factor 2.2 lifts the hump past 1 from about 15% to 85% of the span, as sin(0.15 * pi) *
    // 2.2 is 1. That stretch is the flat top.
    return Eased(Ease::InOut, Hump(t, from, to) * 2.2f);
}

// Adds to the angles already in the pose, which stay the middle of the swing. The crest trails the
// cape by 0.15 of a cycle and the tip by 0.25, so a ripple runs down the cloth.
Pose Fluttering(Pose pose, float cycles, float strength = 1) {
    pose.cape += 7 * strength * Wave(cycles);
    pose.capeTip += 22 * strength * Wave(cycles - 0.25f);
    pose.crest += 6 * strength * Wave(cycles - 0.15f);
    return pose;
}

// Running and what interrupts it

Pose Run(float t) {
    // The knee runs a third of a cycle ahead of the thigh and stays between 5 and 105, so it never
    // bends backwards. At t = 0 both thighs lean 12, but the knees are at about 99 and 11.
    const auto leg = [](float phase) { return Pose::Limb{12 + 58 * Wave(phase), 3, 55 + 50 * Wave(phase + 0.33f)}; };
    const auto arm = [](float phase) { return Pose::Limb{-5 + 62 * Wave(phase), 24, 75 + 20 * Wave(phase)}; };
    const float bounce = Wave(2 * t - 0.2f);
    return Fluttering(
        {
            .shift = {0.012f * Wave(t + 0.25f), 0.025f + 0.04f * bounce},
            .body = {8, 6 * Wave(t)},
            .torso = {8, -17 * Wave(t), 3 * Wave(t)},
            .head = {-13 - 3 * bounce, 9 * Wave(t)},
            .leftArm = arm(t + 0.5f),
            .rightArm = arm(t),
            .leftLeg = leg(t),
            .rightLeg = leg(t + 0.5f),
            .cape = 42,
            .capeTip = 12,
            .capeSway = 10 * Wave(t - 0.15f),
            .crest = -9,
            .stretch = 0.035f * bounce,
        },
        2 * t);
}

Pose DodgeLeft(float t) {
    constexpr Pose kLeap{
        .shift = {0, 0.13f},
        .body = {6, -22, 30},
        .torso = {6, 8, 6},
        .head = {-8, -12, -18},
        .leftArm = {10, 60, 40},
        .rightArm = {-20, 115, 20},
        .leftLeg = {40, 22, 70},
        .rightLeg = {-20, 22, 25},
        .cape = 50,
        .capeTip = 15,
        .capeSway = 35,
        .stretch = 0.06f,
    };
    // Key times are fractions of the clip. At 0.32 s long, the leap is reached after 0.08 s and
    // held until about 0.18 s.
    return Through({{0, Run(0)}, {0.25f, kLeap}, {0.55f, kLeap}, {1, Run(0)}}, t);
}

Pose DodgeRight(float t) {
    // Mirroring swaps the legs, so the mirrored dodge would end with the wrong knee bent. From 0.6
    // on it is blended into the true Run(0), half and half at t = 0.8.
    return Mix(Mirrored(DodgeLeft(t)), Run(0), InverseLerp(0.6f, 1, t));
}

// Jump ends on Fall(0) and Land sets out from it, so a change to this pose moves both joins.
Pose Fall(float t) {
    const float paddle = Wave(t);
    return Fluttering(
        {
            .body = {8},
            .head = {4},
            .leftArm = {10, 112 + 14 * paddle, 20},
            .rightArm = {10, 112 - 14 * paddle, 20},
            .leftLeg = {32 + 14 * paddle, 12, 48},
            .rightLeg = {4 - 14 * paddle, 12, 52},
            .cape = 88,
            .capeTip = 28,
            .crest = -8,
            .stretch = 0.05f,
        },
        2 * t);
}

Pose Jump(float t) {
    constexpr Pose kSpring{
        .body = {6},
        .head = {-22},
        .leftArm = {-45, 25, 30},
        .rightArm = {150, 28, 10},
        .leftLeg = {85, 4, 105},
        .rightLeg = {-25, 4, 20},
        .cape = 30,
        .capeTip = 26,
        .crest = -22,
        .stretch = 0.2f,
    };
    constexpr Pose kTuck{
        .shift = {0, 0.1f},
        .body = {16},
        .head = {-10},
        .leftArm = {0, 80, 35},
        .rightArm = {20, 95, 35},
        .leftLeg = {80, 16, 120},
        .rightLeg = {60, 16, 120},
        .cape = 58,
        .capeTip = 30,
        .crest = 12,
        .stretch = -0.05f,
    };
    // The cape curls and ripples in the rush of air; held still and straight, it read as a board.
    const Pose spring = Fluttering(kSpring, 2 * t);
    const Pose tuck = Fluttering(kTuck, 2 * t);
    // Opens on the spring with no lead-in from the run, then tucks the legs by 0.75. Ending on
    // Fall(0) lets the looping fall take over without a jolt.
    return Through({{0, spring}, {0.35f, spring}, {0.75f, tuck}, {1, Fall(0)}}, t);
}

Pose Land(float t) {
    constexpr Pose kCrouch{
        .shift = {0, -0.07f},
        .body = {14},
        .torso = {14},
        .head = {-6},
        .leftArm = {-10, 55, 40},
        .rightArm = {-10, 55, 40},
        .leftLeg = {62, 16, 85},
        .rightLeg = {52, 16, 85},
        .cape = 75,
        .capeTip = 30,
        .crest = 24,
        .stretch = -0.2f,
    };
    // The clip is so short that it starts 60% into the crouch. Stretch, for example, begins at
    // 0.05 + 0.6 * (-0.2 - 0.05) = -0.1 and reaches -0.2 a quarter of the way in.
    return Through({{0, Mix(Fall(0), kCrouch, 0.6f)}, {0.25f, kCrouch}, {1, Run(0)}}, t);
}

// A head-first dive, which keeps even the big head under a bar.
Pose Slide(float t) {
    const Pose dive = Fluttering(
        {
            .shift = {0, -0.17f, -0.2f},
            .body = {84, 0, 0},
            .torso = {-4, 6 * Wave(2 * t)},
            .head = {-42},
            .leftArm = {10, 118, 10},
            .rightArm = {10, 118, 10},
            .leftLeg = {-4, 17, 30 + 25 * Wave(4 * t)},
            .rightLeg = {-4, 17, 30 - 25 * Wave(4 * t)},
            .cape = 12,
            .capeTip = 6,
            .crest = -24,
        },
        6 * t, 0.7f);
    // Of the clip's 0.9 s, the dive is complete after 0.08 s and held until about 0.76 s. Starting
    // 45% down gets the body low almost at once.
    return Through({{0, Mix(Run(0), dive, 0.45f)}, {0.09f, dive}, {0.84f, dive}, {1, Run(0)}}, t);
}

// The twists of body, torso and head nearly cancel, 58 - 14 - 42 = 2 degrees, so the stance is
// sideways while the face looks ahead. The torso also tilts against the body's sway.
Pose Grind(float t) {
    const float sway = Wave(t);
    return Fluttering(
        {
            .shift = {0, -0.05f},
            .body = {6, 58, 5 * sway},
            .torso = {12, -14, -4 * sway},
            .head = {-12, -42},
            .leftArm = {5, 82 + 16 * sway, 18},
            .rightArm = {-10, 88 - 16 * sway, 24},
            .leftLeg = {34, 24, 52},
            .rightLeg = {30, 24, 56},
            .cape = 40,
            .capeTip = 15,
            .capeSway = 38,
            .crest = -8,
        },
        4 * t);
}

// The run fades back in over a kick or a stumble almost at once, so both put their best pose first.
Pose Kick(float t) {
    constexpr Pose kStrike{
        .shift = {0, 0.38f, 0.25f},
        .body = {-32, -48, 22},
        .torso = {14, 10},
        .head = {10, 35, -12},
        .leftArm = {30, 85, 80},
        .rightArm = {-50, 70, 20},
        .leftLeg = {25, 10, 125},
        .rightLeg = {78, 38, 0},
        .cape = 60,
        .capeTip = 25,
        .capeSway = -25,
        .stretch = 0.1f,
    };
    return Through({{0, kStrike}, {0.6f, kStrike}, {1, Run(0)}}, t);
}

// Covers two strides, and Run(2) equals Run(0), so it ends on the run's first pose. Body and arms
// are overwritten while the legs run on. Ease::In keeps the reeling strong early and fades it
// late.
Pose Stumble(float t) {
    Pose reeling = Run(2 * t);
    reeling.body = {30, 18 * Wave(2 * t), 20 * Wave(2 * t + 0.25f)};
    reeling.leftArm = {80 * Wave(3 * t), 105, 15};
    reeling.rightArm = {-80 * Wave(3 * t), 105, 15};
    reeling.blink = 1;
    return Mix(reeling, Run(2 * t), Eased(Ease::In, t));
}

// Laid over a normal run and baked to the same length, so the feet keep their rhythm. Each hump is
// back at 0 by the end, which leaves Run(1), the same pose as Run(0).
Pose Bump(float t) {
    Pose pose = Run(t);
    pose.head.lean -= 35 * Hump(t, 0, 0.7f);
    pose.stretch -= 0.2f * Hump(t, 0, 0.5f);
    pose.blink = Hump(t, 0, 1);
    return pose;
}

// Deaths. All end behind the point of impact, clear of what was hit.

constexpr Pose kOnTheBack{
    .shift = {0, -0.17f, -0.55f},
    .body = {-82},
    .head = {14, 22},
    .leftArm = {0, 95, 20},
    .rightArm = {0, 70, 35},
    .leftLeg = {0, 24, 10},
    .rightLeg = {22, 18, 45},
    .cape = -4,
    .blink = 1,
};

// Flat against the wall, a moment's pause, then over backwards like a plank.
Pose HitWall(float t) {
    constexpr Pose kSplat{
        .shift = {0, 0.22f, -0.2f},
        .head = {-10, 55},
        .leftArm = {0, 130},
        .rightArm = {0, 130},
        .leftLeg = {0, 42},
        .rightLeg = {0, 42},
        .cape = 85,
        .capeTip = 40,
        .crest = 25,
        .stretch = 0.14f,
        .blink = 1,
    };
    Pose stuck = kSplat;
    stuck.shift.up = 0.05f;
    stuck.cape = stuck.capeTip = stuck.crest = 0;
    Pose pose = Through({{0, kSplat}, {0.12f, kSplat}, {0.38f, stuck}}, t);
    // The weight is 0 at t = 0.38, so the fall starts exactly from the stuck pose. OutBounce
    // touches 1 several times before it settles, which makes the body bounce on the ground.
    pose = Mix(pose, kOnTheBack, Eased(Ease::OutBounce, InverseLerp(0.38f, 1, t)));
    return pose;
}

// The feet stop and the rest does not: a somersault that ends on the belly.
Pose Trip(float t) {
    constexpr Pose kPitched{.shift = {0, 0.25f, 0.1f},
                            .body = {70},
                            .head = {-30},
                            .leftArm = {120, 40},
                            .rightArm = {120, 40},
                            .leftLeg = {-25, 10, 60},
                            .rightLeg = {10, 10, 20},
                            .cape = 70};
    // The lean of 440 is a whole turn plus 80 degrees. The blend from 70 runs through the plain
    // numbers and so makes the somersault; with 80 the body would tip by only 10.
    constexpr Pose kSprawled{
        .shift = {0, -0.17f, -0.95f},
        .body = {440},
        .head = {-20, 50},
        .leftArm = {0, 120, 10},
        .rightArm = {0, 60, 10},
        .leftLeg = {0, 25, 85},
        .rightLeg = {0, 20, 15},
        .cape = 6,
        .blink = 1,
    };
    Pose pose = Mix(kPitched, kSprawled, InverseLerp(0, 0.62f, t));
    pose.shift.up += 0.95f * Hump(t, 0, 0.62f) + 0.1f * Hump(t, 0.62f, 0.8f);
    pose.leftLeg.bend *= 1 - Eased(Ease::OutBounce, InverseLerp(0.8f, 1, t));
    return pose;
}

// The head stops and the feet fly up.
Pose HitBar(float t) {
    constexpr Pose kSwungUp{
        .shift = {0, 0.5f, 0.05f},
        .body = {-125},
        .head = {25},
        .leftArm = {40, 80},
        .rightArm = {40, 80},
        .leftLeg = {25, 14, 5},
        .rightLeg = {5, 14, 25},
        .cape = 70,
        .stretch = 0.12f,
        .blink = 1,
    };
    // The final pose with just the legs raised and the body squashed, so the last blend only
    // lowers the legs and releases the squash.
    Pose legsUp = kOnTheBack;
    legsUp.leftLeg = legsUp.rightLeg = {85, 16, 10};
    legsUp.stretch = -0.12f;
    return Through(
        {{0, Run(0)}, {0.18f, kSwungUp}, {0.32f, kSwungUp}, {0.48f, legsUp}, {0.66f, legsUp}, {0.85f, kOnTheBack}}, t);
}

// Sent spinning, and set down on the seat with the head going round.
Pose RunOver(float t) {
    constexpr Pose kWhirling{
        .leftArm = {0, 100}, .rightArm = {0, 100}, .leftLeg = {10, 35}, .rightLeg = {10, 35}, .cape = 85, .blink = 1};
    // The head's lean and tilt are a quarter cycle apart, which makes it circle three times over
    // the clip. Since that depends on t, this pose cannot be constexpr.
    const Pose dazed{
        .shift = {0, -0.26f},
        .torso = {-8},
        .head = {14 * Wave(3 * t), 0, 16 * Wave(3 * t + 0.25f)},
        .leftArm = {-30, 35},
        .rightArm = {-30, 35},
        .leftLeg = {88, 26},
        .rightLeg = {88, 26},
        .cape = 35,
        .capeTip = 45,
        .blink = 0.6f,
    };
    const float flight = InverseLerp(0, 0.55f, t);
    Pose pose = Through({{0.42f, kWhirling}, {0.56f, dazed}}, t);
    // Set after Through, because the spin runs across both key poses and neither holds a body
    // turn. 900 degrees is two and a half turns, so the hero ends up facing backwards.
    pose.body.twist = 900 * Eased(Ease::Out, flight);
    pose.shift.up += 1.2f * Hump(t, 0, 0.55f);
    pose.shift.forward = -1.1f * flight;
    pose.stretch = -0.25f * Hump(t, 0.53f, 0.68f);
    return pose;
}

Pose Swim(float t) {
    return {
        .shift = {0, -0.52f + 0.04f * Wave(2 * t)},
        .body = {12, 12 * Wave(t)},
        .head = {-28},
        .leftArm = {90 + 70 * Wave(t), 45, 20},
        .rightArm = {90 - 70 * Wave(t), 45, 20},
        .cape = 78,
        .crest = 12 * Wave(2 * t),
    };
}

// Standing about. A menu starts one of these and leaves it running, so each loops with a rest between its gestures.

Pose Stand(float t) {
    // Two breaths and one blink to a loop. The blink takes 0.045 of it, 0.18 s in a clip of 4 s,
    // and starts at 0.9, when the gestures built on this pose are over.
    const float breath = Wave(2 * t);
    return Fluttering(
        {
            .torso = {-3 - breath, 3 * Wave(t)},
            .head = {-3 + 2 * Wave(2 * t - 0.15f), 0, 3 * Wave(t)},
            .leftArm = {-4, 24 + 3 * breath, 24},
            .rightArm = {-4, 24 + 3 * breath, 24},
            .leftLeg = {0, 7},
            .rightLeg = {0, 7},
            .cape = 17,
            .capeTip = 8,
            .capeSway = 7 * Wave(t),
            .stretch = 0.016f * breath,
            .blink = Hump(t, 0.9f, 0.945f),
        },
        2 * t, 0.5f);
}

// The next gestures share this pattern: start from Stand(t), change some joints, and blend the
// result in with Held. The weight is 0 at both ends of the loop, so each begins and ends as plain
// Stand.
Pose StandProud(float t) {
    Pose proud = Stand(t);
    proud.torso.lean -= 7;
    proud.head.twist = -16;
    proud.leftArm = {-28, 48, 95};
    proud.rightArm = {25, 128, 35 + 12 * Wave(6 * t)};
    proud.cape += 22;
    return Mix(Stand(t), proud, Held(t, 0.3f, 0.8f));
}

Pose Greet(float t) {
    Pose waving = Stand(t);
    waving.rightArm = {18, 122 + 22 * Wave(8 * t), 22};
    waving.torso.tilt = 9;
    waving.head.tilt = 9;
    return Mix(Stand(t), waving, Held(t, 0.08f, 0.6f));
}

Pose LookAround(float t) {
    // Rises to 1, returns to 0 and goes to -1, for a look to each side. The weight of the whole
    // gesture spans both looks, from 0.03 to 0.82, which keeps the arm up in between.
    const float side = Held(t, 0.08f, 0.4f) - Held(t, 0.42f, 0.76f);
    Pose peering = Stand(t);
    peering.torso = {10, 22 * side};
    peering.head = {-10, 32 * side};
    peering.rightArm = {105, 30, 75};
    return Mix(Stand(t), peering, Held(t, 0.03f, 0.82f));
}

Pose WarmUp(float t) {
    // Eight strides in a clip of 4 s take 0.5 s each, a little slower than the real run. The
    // body's lean is then removed, as this jog stays on the spot.
    Pose jogging = Mix(Stand(t), Run(8 * t), 0.7f);
    jogging.body.lean = 0;
    jogging.cape = 20;
    return Mix(Stand(t), jogging, Held(t, 0.1f, 0.7f));
}

Pose Twirl(float t) {
    Pose pose = Mix(Stand(t), Fall(4 * t), Held(t, 0.27f, 0.47f));
    pose.stretch += -0.2f * Hump(t, 0.18f, 0.29f) - 0.18f * Hump(t, 0.45f, 0.54f);
    pose.shift.up += 0.36f * Hump(t, 0.28f, 0.46f);
    // One whole turn, so 360 at the end of the loop looks the same as 0 at its start.
    pose.body.twist = 360 * Eased(Ease::InOut, InverseLerp(0.27f, 0.47f, t));
    return pose;
}

Pose Samba(float t) {
    const float step = Wave(2 * t);
    // Clamp01 drops the negative half, so only one leg lifts at a time. At step = 1 the left leg
    // leans 38 and bends 67, while the right stays at 0 and 12.
    const auto leg = [](float lift) { return Pose::Limb{38 * Clamp01(lift), 12, 12 + 55 * Clamp01(lift)}; };
    return Fluttering(
        {
            .shift = {0.06f * step, 0.035f * std::abs(step)},
            .body = {0, 24 * Wave(t), 10 * step},
            .torso = {-4, 0, -17 * step},
            .head = {-8, 0, 13 * step},
            .leftArm = {25, 95 + 40 * step, 55},
            .rightArm = {25, 95 - 40 * step, 55},
            .leftLeg = leg(step),
            .rightLeg = leg(-step),
            .cape = 28,
            .capeSway = -28 * step,
            .stretch = 0.05f * Wave(4 * t - 0.25f),
        },
        4 * t);
}

// Ninjas and the rival

Pose OnGuard(float t) {
    // The knees straighten as the hips rise and bend as they sink, which keeps the feet about in
    // place. The twists add up to -16 + 6 + 10 = 0, so the face still points ahead.
    const float bob = Wave(2 * t);
    return Fluttering(
        {
            .shift = {0.03f * Wave(t), -0.045f + 0.018f * bob},
            .body = {0, -16},
            .torso = {10, 6},
            .head = {-8, 10},
            .leftArm = {55, 28, 60 + 8 * bob},
            .rightArm = {40, 42, 35 + 8 * bob},
            .leftLeg = {36, 24, 48 - 8 * bob},
            .rightLeg = {14, 24, 48 - 8 * bob},
            .cape = 45,
            .capeSway = 45,
        },
        2 * t);
}

Pose CraneStance(float t) {
    const float wobble = Wave(t);
    return Fluttering(
        {
            .body = {0, 0, 5 * wobble},
            .head = {4, 0, -5 * wobble},
            .leftArm = {10, 112 + 12 * wobble, 25},
            .rightArm = {10, 112 - 12 * wobble, 25},
            .leftLeg = {88, 14, 100},
            .rightLeg = {6, -4, 12},
            .cape = 45,
            .capeSway = -45,
        },
        2 * t);
}

// A beaten ninja has to fly faster than the hero runs, or it would be behind the camera before it was seen.
Pose KnockedAway(float t, Pose::Shift landing, Pose::Turn spin) {
    // Sideways and upward travel ease out, but forward stays linear in t for an even speed: -26
    // over a clip of 1.1 s is about 24 units a second, away from where the ninja faces.
    const float way = Eased(Ease::Out, t);
    return {
        .shift = {landing.right * way, landing.up * way, landing.forward * t},
        .body = {spin.lean * t, spin.twist * t, spin.tilt * t},
        .leftArm = {0, 125},
        .rightArm = {0, 125},
        .leftLeg = {15, 40},
        .rightLeg = {15, 40},
        .cape = 60,
        .blink = 1,
        .vanish = InverseLerp(0.7f, 1, t),
    };
}

Pose BackFlip(float t) {
    constexpr Pose kBall{.torso = {25},
                         .head = {15},
                         .leftArm = {55, 10, 70},
                         .rightArm = {55, 10, 70},
                         .leftLeg = {110, 10, 125},
                         .rightLeg = {110, 10, 125}};
    Pose pose = Mix(OnGuard(0), kBall, Held(t, 0, 1));
    // Two whole turns backwards, so the flip ends upright. Held has brought the ball back to
    // weight 0 by then, which leaves the guard pose it began with.
    pose.body.lean = -720 * Eased(Ease::InOut, t);
    return pose;
}

// Both keys are built on Run(2 * t), so the legs run on during the throw and the end matches
// Run(0).
Pose DropBomb(float t) {
    Pose tossing = Run(2 * t);
    tossing.torso.twist = 55;
    tossing.head.twist = 70;
    tossing.rightArm = {-95, 30, 5};
    return Through({{0, tossing}, {0.55f, tossing}, {1, Run(2 * t)}}, t);
}

Pose Panting(float t) {
    // The head counters the torso degree for degree: their leans always sum to 26 - 18 = 8, so the
    // chest heaves while the head keeps its angle.
    const float gasp = Wave(t);
    return {
        .shift = {0, -0.035f},
        .body = {16},
        .torso = {26 + 6 * gasp},
        .head = {-18 - 6 * gasp},
        .leftArm = {32, 14, 25},
        .rightArm = {32, 14, 25},
        .leftLeg = {44, 12, 46},
        .rightLeg = {44, 12, 46},
        .cape = 20,
        .stretch = 0.03f * gasp,
        .blink = 0.5f,
    };
}

// Seconds for one stride. Bump shares it to stay in step, and the rival's run is baked at 0.42 *
// 1.8 = 0.756 s, which its faster playback brings back to 0.42 s.
constexpr float kStride = 0.42f;

}  // namespace

// Baked on the first call and kept until the program ends, so the returned reference stays valid.
// The other two lists work the same way.
const std::vector<AnimationClipPtr>& HeroClips() {
    using enum WrapMode;
    static const std::vector<AnimationClipPtr> clips = {
        BakeClip("Idle_Inter3", 5, Loop, StandProud),
        BakeClip("Idle_Inter1", 4, Loop, Greet),
        BakeClip("Idle_Inter2", 5, Loop, LookAround),
        BakeClip("Idle_Inter4", 4, Loop, WarmUp),
        BakeClip("Idle_Inter5", 4, Loop, Twirl),
        BakeClip("Idle_Inter3Loop", 4, Loop, Stand),
        BakeClip("SambaDance", 1.8f, Loop, Samba),
        BakeClip("Running_Run", kStride, Loop, Run),
        BakeClip("Running_MoveLeft", 0.32f, Once, DodgeLeft),
        BakeClip("Running_MoveRight", 0.32f, Once, DodgeRight),
        // Lasts as long as the rise of a jump; the fall takes over from there.
        BakeClip("Running_Jump", 0.42f, Once, Jump),
        BakeClip("Running_JumpDrop", 0.6f, Loop, Fall),
        BakeClip("Running_JumpLand", 0.22f, Once, Land),
        // A slide goes on for as long as this plays, so it must end just before the slide's own 0.92 s.
        BakeClip("Running_Duck", 0.9f, Once, Slide),
        BakeClip("New Grind", 1, Loop, Grind),
        BakeClip("runKick", 0.4f, Once, Kick),
        BakeClip("Running_StumbleLeft", 0.5f, Once, Stumble),
        BakeClip("Running_Stumble", kStride, Once, Bump),
        BakeClip("Running_HitLarge", 1.3f, Once, HitWall),
        BakeClip("Running_HitJump", 1.2f, Once, Trip),
        BakeClip("Running_HitDuck", 1.2f, Once, HitBar),
        BakeClip("Running_HitMoving", 1.5f, Once, RunOver),
        BakeClip("HB_Char_Swim", 0.8f, Loop, Swim),
    };
    return clips;
}

// A clip name is unique only within its own list: Running_HitMoving is RunOver for the hero but a
// flight through the air here.
const std::vector<AnimationClipPtr>& NinjaClips() {
    using enum WrapMode;
    static const std::vector<AnimationClipPtr> clips = {
        BakeClip("StandIdle", 1.1f, Loop, OnGuard),
        BakeClip("NewIdle", 1.3f, Loop, CraneStance),
        BakeClip("Death", 1.1f, Once,
                 [](float t) {
                     return KnockedAway(t, {2.5f, 4, -26}, {-1080, 0, 0});
                 }),
        BakeClip("Running_HitMoving", 1.1f, Once,
                 [](float t) {
                     // Three and a half cartwheels. They need not end on a whole turn, because
                     // vanish has reached 1 by then.
                     return KnockedAway(t, {-3, 3, -26}, {0, 0, 1260});
                 }),
        BakeClip("Flip", 1, Once, BackFlip),
    };
    return clips;
}

// Running_StumbleLeft is the bomb throw here, while HeroClips has Stumble under that name.
const std::vector<AnimationClipPtr>& RivalClips() {
    using enum WrapMode;
    static const std::vector<AnimationClipPtr> clips = {
        // The rival plays its run at 1.8 times this pace.
        BakeClip("Run", kStride * 1.8f, Loop, Run),
        BakeClip("StandIdle", 0.6f, Loop, Panting),
        BakeClip("Running_StumbleLeft", 1, Once, DropBomb),
    };
    return clips;
}

}  // namespace tandril::content
