/*
 * Puts props, signs and vehicles together from a Model's primitives. Nothing is kept between
 * calls: a function draws through the Model it is given, whose origin, turn and scale place the
 * result, with the front toward -z. Larger pieces reuse smaller ones, as vehicles do Tyres and
 * Headlamps, and Truck, Trailer and BoardArch return a Model placed where the caller can add more.
 * Flat details lie a hundredth or so in front of the surface behind them, since faces in the same
 * plane would flicker.
 */
#include "content/obstacles/parts.h"

namespace tandril::content::parts {

// Only the right half is given, and MirrorX adds the left. The arrow is 0.72 wide and reaches from
// -0.28 to 0.24, so its origin is not quite its middle.
void UpArrow(const Model& m, Paint paint) {
    m.MirrorX().Face({{0, 0.24f, 0}, {0.36f, -0.06f, 0}, {0.36f, -0.28f, 0}, {0, 0.02f, 0}}, Glow(paint, 0.7f));
}

void DownArrow(const Model& m, Paint paint) {
    // A half turn keeps the arrow facing the runner.
    UpArrow(m.Roll(180), paint);
}

void Roundel(const Model& m, float radius, Paint paint, int sides) {
    // The pitch turns the lathe's axis toward the runner, and the yaw is half of one side's angle,
    // 22.5 degrees for 8 sides. The profile has no back.
    m.Pitch(-90).Yaw(180.0f / sides).Lathe({{radius, 0}, {radius, 0.04f}, {0, 0.04f}}, paint, sides);
}

void Stripes(const Model& m, Vec2 size, Paint first, Paint second) {
    m.Box({}, {size.x, size.y, 0.12f}, first);
    // A board 1.3 wide gets 3 stripes about 0.43 apart; a narrow one still gets 2.
    const int count = std::max(2, static_cast<int>(size.x / 0.4f));
    const float step = size.x / count;
    // A stripe fills half its step. Its corners reach 1/4 + 1/5 = 0.45 of a step from its middle,
    // so the slant never carries it over the board's ends.
    const float x = step / 4, y = size.y / 2, slant = step / 5;
    for (const Model& stripe : m.At(0, 0, -0.07f).Row(count, {step, 0, 0})) {
        stripe.Face({{-x - slant, -y, 0}, {-x + slant, y, 0}, {x + slant, y, 0}, {x - slant, -y, 0}}, second);
    }
}

void Star(const Model& m, int points, float outerRadius, float innerRadius, Paint paint) {
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 2 * points; ++corner) {
        const float angle = kPi * corner / points;
        // Even corners are tips and odd ones notches, starting with a tip at the top.
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (corner % 2 ? innerRadius : outerRadius));
    }
    m.Prism(outline, 0.06f, paint);
}

void Barrel(const Model& m, float radius, float height, Paint staves, Paint hoops) {
    const float end = radius * 0.82f;
    // The lid is sunk to 0.97 of the height, which leaves a rim. There is no underside.
    m.Lathe({{end, 0}, {radius, height * 0.3f}, {radius, height * 0.7f}, {end, height}, {0, height * 0.97f}}, staves,
            8);
    // The hoops cover the bends in the staves at 0.3 and 0.7 of the height. They need the same 8
    // sides, or the corners of the staves could poke through.
    for (const float level : {0.24f, 0.68f}) {
        m.Lathe({{radius * 1.03f, height * level}, {radius * 1.03f, height * (level + 0.09f)}}, hoops, 8);
    }
}

void Crate(const Model& m, Vec3 size, Paint boards, Paint battens) {
    m.Block({}, size - Vec3(0.06f, 0.02f, 0.06f), boards);
    constexpr float kBatten = 0.11f;
    m.Block({}, {size.x, kBatten, size.z}, battens);
    m.Block({0, size.y - kBatten - 0.04f, 0}, {size.x, kBatten, size.z}, battens);
    // The boards are inset by 0.03, so this plane lies halfway between them and the front of the
    // battens.
    const Model front = m.At(0, size.y / 2, -size.z / 2 + 0.015f);
    front.MirrorX().Panel({(size.x - kBatten) / 2, 0, 0}, {kBatten, size.y - kBatten}, battens);
    const float x = size.x / 2 - kBatten, y = size.y / 2 - kBatten, w = kBatten * 1.3f;
    front.Face({{-x, -y, 0}, {x - w, y, 0}, {x, y, 0}, {w - x, -y, 0}}, battens);
}

void Trunk(const Model& m, float radius, float length, Paint bark, Paint core) {
    m.Rod({0, radius, -length / 2}, {0, radius, length / 2}, radius, bark, 7);
    // Only the front end gets a cut face, small enough to leave a ring of bark around it.
    m.At(0, radius, -length / 2 - 0.01f).Pitch(-90).Disc({}, radius * 0.74f, core, Shade(core, 0.85f), 7);
}

void Canopy(const Model& m, float width, float reach, Paint first, Paint second) {
    // An odd count gives both outer strips the first paint: a width of 1.5 makes 4, raised to 5.
    // It also keeps the count from being zero.
    const int count = static_cast<int>(width / 0.36f) | 1;
    const float x = width / count / 2, drop = reach * 0.4f;
    bool odd = false;
    for (const Model& strip : m.Row(count, {2 * x, 0, 0})) {
        const Paint cloth = (odd = !odd) ? first : second;
        strip.Sheet({{-x, -drop, -reach}, {-x, 0, 0}, {x, 0, 0}, {x, -drop, -reach}}, cloth);
        strip.At(0, -drop, -reach)
            .Face({{-x, 0, 0}, {x, 0, 0}, {x, -0.12f, 0}, {0, -0.22f, 0}, {-x, -0.12f, 0}}, cloth);
    }
}

void Tyres(const Model& m, float wheelbase, float radius, float width) {
    for (const Model& axle : m.At(0, radius, 0).Row(2, {0, 0, wheelbase})) {
        // One rod across the whole width serves as both wheels of an axle.
        axle.Rod({-width / 2, 0, 0}, {width / 2, 0, 0}, radius, kDark, 8);
        axle.MirrorX().At(width / 2 + 0.01f, 0, 0).Roll(-90).Disc({}, radius * 0.5f, kWhite, kSteel, 6);
    }
}

void CartWheels(const Model& m, float radius, Paint rim, float track) {
    const Model wheel = m.MirrorX().At(track / 2, radius, 0).Roll(90);
    wheel.Torus({}, radius - 0.05f, 0.06f, rim, 8, 3);
    // Each sheet spans the full diameter, so three make six spokes.
    for (const Model& spoke : wheel.Ring(3)) {
        spoke.Sheet({{-0.035f, 0, -radius}, {-0.035f, 0, radius}, {0.035f, 0, radius}, {0.035f, 0, -radius}}, rim);
    }
    m.Box({0, radius, 0}, {track + 0.1f, 0.1f, 0.1f}, kDark);
}

void Headlamps(const Model& m) {
    m.MirrorX().At(0.42f, 0, -0.02f).Pitch(-90).Disc({}, 0.13f, Glow(0xffffff), kLamp, 8);
    m.Panel({0, 0, -0.02f}, {0.44f, 0.2f}, kDark);
}

void Coach(const Model& m, float length, float height, Paint body, Paint band, bool leading) {
    const float front = -length / 2, sill = height * 0.53f, pane = height * 0.3f;
    m.Block({0, 0.28f, 0}, {1.3f, height - 0.28f, length}, body, 0.1f);
    m.Box({0, sill - 0.2f, 0}, {1.33f, 0.2f, length + 0.02f}, band);
    // A length of 4 gives 4 windows a side, 0.925 apart and 0.68 wide.
    const int windows = static_cast<int>(length / 0.95f);
    for (const Model& window :
         m.MirrorX().At(0.66f, sill + pane / 2, 0).Row(windows, {0, 0, (length - 0.3f) / windows})) {
        window.Yaw(-90).Panel({}, {0.68f, pane}, kGlass);
    }
    Tyres(m, length - 1.6f);
    if (leading) {
        m.Panel({0, sill + pane / 2, front - 0.01f}, {1.12f, pane + 0.1f}, kDark);
        // The two panes leave a strip of the dark panel 0.06 wide between them as a pillar.
        m.MirrorX().Panel({0.27f, sill + pane / 2, front - 0.02f}, {0.48f, pane}, kGlass);
        m.Box({0, 0.38f, front}, {1.34f, 0.18f, 0.2f}, kSteel);
        Headlamps(m.At(0, 0.7f, front));
    }
}

void Car(const Model& m, float length, Paint body, Paint roof) {
    m.Block({0, 0.12f, 0}, {1.2f, 0.36f, length}, body, 0.09f);
    m.Taper({0, 0.47f, 0.15f}, {1.05f, length * 0.58f}, {0.86f, length * 0.36f}, 0.25f, kGlass);
    // The roof starts 0.01 below the top of the glass, so no gap shows.
    m.Block({0, 0.71f, 0.15f}, {0.92f, 0.06f, length * 0.4f}, roof);
    Tyres(m, length * 0.6f, 0.2f, 1.28f);
    m.Box({0, 0.17f, -length / 2}, {1.2f, 0.1f, 0.12f}, kSteel);
    Headlamps(m.At(0, 0.33f, -length / 2).Scaled(0.8f));
}

Model Truck(const Model& m, Paint cab, Paint bed) {
    // The cab spans z from -2 to -0.65 and the bed from -0.6 to 2, which makes the truck 4 long.
    m.At(0, 0, -1.3f)
        .SidePrism({{-0.7f, 0.3f}, {-0.7f, 1.2f}, {-0.48f, 2.05f}, {0.65f, 2.05f}, {0.65f, 0.3f}}, 1.3f, cab, 0.07f);
    // The pitch matches the cab's sloping front, which goes back 0.22 over a rise of 0.85. Change
    // them together, or the glass sinks into the cab.
    m.At(0, 1.62f, -1.91f).Pitch(14.5f).Panel({}, {1.05f, 0.6f}, kGlass);
    m.MirrorX().At(0.66f, 1.6f, -1.25f).Yaw(-90).Panel({}, {0.8f, 0.52f}, kGlass);
    m.Box({0, 0.4f, -2}, {1.36f, 0.2f, 0.2f}, kSteel);
    Headlamps(m.At(0, 0.82f, -2));
    m.Block({0, 0.45f, 0.7f}, {1.3f, 0.25f, 2.6f}, bed);
    Tyres(m, 2.5f);
    // On top of the bed, at 0.45 + 0.25, for the caller's load.
    return m.At(0, 0.7f, 0.72f);
}

Model Trailer(const Model& m, float length, Paint bed) {
    m.Block({0, 0.45f, 0}, {1.3f, 0.25f, length}, bed);
    Stripes(m.At(0, 0.42f, -length / 2), {1.32f, 0.3f}, 0xe8302a, kWhite);
    Tyres(m, length - 1.4f, 0.3f);
    return m.At(0, 0.7f, 0);
}

void Hydrant(const Model& m, Paint body, Paint caps) {
    m.Lathe({{0.25f, 0}, {0.25f, 0.07f}, {0.17f, 0.1f}, {0.17f, 0.5f}}, body, 8);
    // The caps start wider than the open top of the body and so close it.
    m.Lathe({{0.23f, 0.5f}, {0.23f, 0.56f}, {0.14f, 0.68f}, {0, 0.76f}}, caps, 8);
    m.Rod({-0.28f, 0.36f, 0}, {0.28f, 0.36f, 0}, 0.08f, caps);
    m.Rod({0, 0.3f, 0}, {0, 0.3f, -0.24f}, 0.1f, caps);
}

void Bin(const Model& m, float length, Paint body, Paint lid) {
    m.Taper({0, 0.06f, 0}, {1.1f, length - 0.15f}, {1.24f, length}, 0.54f, body);
    m.Block({0, 0.58f, 0}, {1.3f, 0.14f, length + 0.06f}, lid, 0.04f);
    m.MirrorX().Block({0.42f, 0, 0}, {0.14f, 0.1f, length - 0.2f}, kDark);
    // The body widens upward, so the arrow is placed ahead of its top edge, where it clears the
    // whole slope.
    UpArrow(m.At(0, 0.34f, -length / 2 - 0.01f).Scaled(0.7f));
}

void LowBarrier(const Model& m, Paint first, Paint second) {
    m.MirrorX().Taper({0.56f, 0, 0}, {0.16f, 0.44f}, {0.14f, 0.16f}, 0.74f, second);
    Stripes(m.At(0, 0.58f, -0.08f), {1.3f, 0.26f}, first, second);
    // Fills the space under the striped board, overlapping it by 0.01, so that nothing looks open
    // to slide through.
    m.Block({0, 0.04f, -0.04f}, {1.0f, 0.42f, 0.1f}, first);
    UpArrow(m.At(0, 0.27f, -0.11f).Scaled(0.7f), second);
}

Model BoardArch(const Model& m, Post post, Paint board, Paint border) {
    // The mirrored Model makes one call draw both posts.
    post(m.MirrorX().At(kPostX, 0, 0), kArchTop + 0.1f);
    const Model middle = m.At(0, (kArchBottom + kArchTop) / 2, 0);
    middle.Box({}, {1.2f, kArchTop - kArchBottom, 0.12f}, border);
    middle.Panel({0, 0, -0.07f}, {1.0f, kArchTop - kArchBottom - 0.2f}, board);
    // Just in front of the board, for whatever the caller puts on it.
    return middle.At(0, 0, -0.085f);
}

void SignedBar(const Model& m, Post post, Paint board, Paint arrows) {
    post(m.MirrorX().At(kPostX, 0, 0), 1.0f);
    m.Box({0, kBarHeight, 0}, {1.24f, 0.4f, 0.14f}, board, 0.03f);
    // At this scale the arrows reach at most 0.174 from the middle, within the bar's half height
    // of 0.2.
    const Model face = m.At(0, kBarHeight, -0.08f).Scaled(0.62f);
    UpArrow(face.At(-0.44f, 0, 0), arrows);
    DownArrow(face.At(0.44f, 0, 0), arrows);
}

}  // namespace tandril::content::parts
