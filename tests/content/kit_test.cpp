/*
 * Checks the modelling kit by building small meshes and measuring their vertices and triangles,
 * with no scene or renderer. Solids are compared with volumes known from geometry, after a chain
 * of mirroring, moving, turning and scaling. The other tests check that long faces are cut into
 * short pieces and that a gradient keeps its place when the pen moves.
 */
#include "content/kit/kit.h"

#include <gtest/gtest.h>

namespace tandril::content {
namespace {

constexpr Paint kAny = 0xffffff;

/// Comes out right only for a closed surface whose faces all look outward.
float Volume(const Mesh& mesh) {
    const auto corner = [&](std::size_t i) { return mesh.Vertices()[mesh.Indices()[i]]; };
    float volume = 0;
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        // Each triangle spans a tetrahedron with the origin, whose signed volume is dot(a, normal)
        // / 6. Those of faces turned towards the origin count as negative, so the sum is the
        // enclosed volume wherever the solid lies.
        const Vec3 a = corner(i).position, normal = glm::cross(corner(i + 1).position - a, corner(i + 2).position - a);
        EXPECT_GT(glm::dot(normal, corner(i).Normal()), -1e-5f) << "a normal points inward";
        volume += glm::dot(a, normal) / 6;
    }
    return volume;
}

TEST(KitTest, SolidsAreClosedAndFaceOutwardHoweverTheyArePlaced) {
    // The volumes follow from the dimensions: the pyramid has 2 * 3 * 1 / 3 = 2, and the capsule a
    // cylinder of 2 pi plus a sphere of 4 pi / 3, which is 10 pi / 3.
    const struct {
        const char* name;
        Sculptor sculpt;
        float volume;
    } solids[] = {
        {"long box",
         [](const Model& m) {
             m.Box(kOne, {1, 2, 20}, kAny);
         },
         40},
        {"bevelled box", [](const Model& m) { m.Box(kZero, Vec3(2), kAny, 0.2f); }, 7.563f},
        {"pyramid",
         [](const Model& m) {
             m.Taper(kZero, {2, 3}, {0, 0}, 1, kAny);
         },
         2},
        {"concave prism",
         [](const Model& m) {
             m.Prism({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2, kAny);
         },
         6},
        {"bevelled prism",
         [](const Model& m) {
             m.SidePrism({{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 2, kAny, 0.2f);
         },
         7.701f},
        {"cone", [](const Model& m) { m.Cone(kZero, 1, 3, kAny, 40); }, kPi},
        {"sphere", [](const Model& m) { m.Sphere(kZero, 1, kAny, 40); }, 4 * kPi / 3},
        {"torus", [](const Model& m) { m.Torus(kZero, 2, 0.5f, kAny, 40, 40); }, kPi * kPi},
        {"capsule",
         [](const Model& m) {
             m.Capsule(kZero, {2, 0, 0}, 1, kAny, 40);
         },
         10 * kPi / 3},
        {"tube",
         [](const Model& m) {
             m.Tube({kZero, {0, 3, 4}, {0, 6, 8}}, 1, 1, kAny, 40);
         },
         10 * kPi},
    };
    for (const auto& solid : solids) {
        for (bool smooth : {false, true}) {
            SCOPED_TRACE(solid.name);
            const Model m;
            solid.sculpt(m.Smooth(smooth).MirrorX().At(3, 1, 2).Turned({20, 30, 40}).Scaled({1, 2, 1}));
            // Scaling y by 2 doubles the volume and the mirrored copy doubles it again, so the
            // long box of 40 must give 160. The tolerance leaves room for round shapes, as a
            // 40-sided polygon covers only about 99.6% of its circle.
            EXPECT_NEAR(Volume(*m.Build()) / (4 * solid.volume), 1, 0.015f);
        }
    }
}

TEST(KitTest, LongFacesAreCutSoThatTheyCanBend) {
    const MeshPtr rail = BuildMesh([](const Model& m) { m.Smooth().Rod({0, 0, -19}, {0, 0, 19}, 0.1f, kAny); });
    for (std::size_t i = 0; i < rail->Indices().size(); i += 3) {
        const auto z = [&](int corner) { return rail->Vertices()[rail->Indices()[i + corner]].position.z; };
        // The rod is 38 long, so triangles shorter than 5 along z mean at least eight pieces.
        EXPECT_LT(std::max({z(0), z(1), z(2)}) - std::min({z(0), z(1), z(2)}), 5);
    }
}

TEST(KitTest, AGradientStaysWhereItWasSetWhenThePenMovesOn) {
    const MeshPtr panel = BuildMesh([](const Model& m) {
        m.Gradient(0xff0000, 0, 4).At(0, 3, 0).Panel(kZero, {2, 2}, 0x000000);
    });
    // The gradient runs over heights 0 to 4 as set before the move, so a vertex at height 3 has a
    // red of about 191. Had it moved along with the pen, that vertex would be at its start.
    for (const Vertex& vertex : panel->Vertices()) EXPECT_NEAR(vertex.color.r, vertex.position.y / 4 * 255, 1);
}

}  // namespace
}  // namespace tandril::content
