#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/kit/paint.h"
#include "content/kit/scratch_list.h"
#include "engine/render/mesh.h"

namespace tandril::content {

/// Points given in braces or as a vector.
template <class T>
struct Points : ScratchList<T> {
    Points(std::initializer_list<T> points) : ScratchList<T>(points) {}
    Points(ScratchList<T> points) : ScratchList<T>(std::move(points)) {}
    Points(const std::vector<T>& points) : ScratchList<T>(points.begin(), points.end()) {}
};

/// A pen that adds vertex-coloured shapes to one mesh. Moving or restyling it gives a new pen on the same mesh and
/// leaves the old one as it was, so a prop is a function that takes a pen and draws around its origin:
///
///     void Stool(const Model& m) {
///         m.Smooth().Cylinder({0, 0.5f, 0}, 0.3f, 0.08f, 0xc0392b);
///         for (const Model& leg : m.Ring(3)) leg.Rod({0, 0, 0.3f}, {0, 0.5f, 0.2f}, 0.03f, 0x6b4226);
///     }
///     Stool(m.MirrorX().At(2, 0, 0).Scaled(1.5f));
///
/// Long faces are cut every `sliceLength` units of z, so they follow the bend of the world.
class Model {
public:
    explicit Model(float sliceLength = 4);

    /// Placing. Each step acts in the axes that the steps before it left; angles are degrees.
    [[nodiscard]] Model At(Vec3 position) const;
    [[nodiscard]] Model At(float x, float y, float z) const { return At({x, y, z}); }
    [[nodiscard]] Model Turned(Vec3 euler) const;
    [[nodiscard]] Model Pitch(float degrees) const { return Turned({degrees, 0, 0}); }  // +90 tips up to forward
    [[nodiscard]] Model Yaw(float degrees) const { return Turned({0, degrees, 0}); }    // +90 turns forward to right
    [[nodiscard]] Model Roll(float degrees) const { return Turned({0, 0, degrees}); }   // +90 tips up to left
    [[nodiscard]] Model Scaled(Vec3 scale) const;                                       // negative factors mirror
    [[nodiscard]] Model Scaled(float scale) const { return Scaled(Vec3(scale)); }
    /// Moves to `from` and points the up axis at `to`.
    [[nodiscard]] Model Aimed(Vec3 from, Vec3 to) const;

    /// Repeating. A mirrored pen draws everything twice.
    [[nodiscard]] Model MirrorX() const;
    [[nodiscard]] Model MirrorZ() const;
    [[nodiscard]] ScratchList<Model> Row(int count, Vec3 step) const;  // centred on the origin
    [[nodiscard]] ScratchList<Model> Ring(int count) const;            // turned evenly about the up axis

    /// Style. Round shapes are faceted until Smooth is asked for.
    [[nodiscard]] Model Smooth(bool smooth = true) const;
    /// Darkens toward the mesh's y = 0, from nothing at `height` to `strength` at the ground.
    [[nodiscard]] Model Grounded(float height = 1, float strength = 0.3f) const;
    /// Blends each shape from its own paint at this pen's y = `fromY` to `paint` at `toY`.
    [[nodiscard]] Model Gradient(Paint paint, float fromY, float toY) const;
    /// Leaves out faces that look along `direction` of the mesh, for scenery that is seen from one side only.
    [[nodiscard]] Model Unseen(Vec3 direction) const;

    /// Boxes: 12 triangles, 44 with a bevel. Box is placed by its centre; Block and Taper stand on `base`.
    void Box(Vec3 centre, Vec3 size, Paint paint, float bevel = 0) const;
    void Block(Vec3 base, Vec3 size, Paint paint, float bevel = 0) const;
    /// Sizes are (x, z). A top of {0, 0} makes a pyramid, one of {0, z} a ridged roof.
    void Taper(Vec3 base, Vec2 bottomSize, Vec2 topSize, float height, Paint paint) const;
    /// A square beam between two points.
    void Beam(Vec3 from, Vec3 to, float thickness, Paint paint) const;

    /// Extrusions of any simple outline, in either winding, centred on the pen along the remaining axis.
    void Prism(const Points<Vec2>& outlineXY, float depth, Paint paint, float bevel = 0) const;
    void SidePrism(const Points<Vec2>& outlineZY, float width, Paint paint, float bevel = 0) const;

    /// Round shapes about the up axis. A lathe's profile is (radius, y) from bottom to top; it is closed only where the
    /// radius is 0, and repeating a point keeps a hard edge in a smooth one. Four sides make an upright square.
    void Lathe(const Points<Vec2>& profile, Paint paint, int sides = 10) const;
    void Cylinder(Vec3 base, float radius, float height, Paint paint, int sides = 10) const;
    void Cone(Vec3 base, float radius, float height, Paint paint, int sides = 10) const;
    void Frustum(Vec3 base, float bottomRadius, float topRadius, float height, Paint paint, int sides = 10) const;
    void Sphere(Vec3 centre, float radius, Paint paint, int sides = 10) const;
    void Ellipsoid(Vec3 centre, Vec3 radii, Paint paint, int sides = 10) const;
    void Dome(Vec3 base, Vec3 radii, Paint paint, int sides = 10) const;
    /// Lies flat. An arc of less than 360 degrees starts at +x and runs toward +z.
    void Torus(Vec3 centre, float radius, float tubeRadius, Paint paint, int sides = 12, int tubeSides = 6,
               float arc = 360) const;
    /// A lumpy ball of 20 facets, different for every seed: rocks, bushes, tree tops.
    void Rock(Vec3 centre, Vec3 radii, Paint paint, int seed = 0) const;

    /// Round shapes between two points.
    void Rod(Vec3 from, Vec3 to, float radius, Paint paint, int sides = 6) const;
    void Horn(Vec3 from, Vec3 to, float fromRadius, float toRadius, Paint paint, int sides = 6) const;
    void Capsule(Vec3 from, Vec3 to, float radius, Paint paint, int sides = 8) const;
    /// One skin through all the points: tails, ropes, trunks.
    void Tube(const Points<Vec3>& path, float fromRadius, float toRadius, Paint paint, int sides = 6) const;

    /// Flat shapes. A face is convex and seen from where it winds clockwise; a sheet is seen from both sides.
    void Face(std::span<const Vec3> corners, Paint paint) const;
    void Face(std::initializer_list<Vec3> corners, Paint paint) const;
    void Sheet(std::initializer_list<Vec3> corners, Paint paint) const;
    void Floor(Vec3 centre, Vec2 size, Paint paint) const;  // faces up; size is (x, z)
    void Panel(Vec3 centre, Vec2 size, Paint paint) const;  // faces -z, toward the runner
    /// Faces up and blends from its middle to its rim: with a clear rim, a soft shadow or a glow.
    void Disc(Vec3 centre, float radius, Paint middle, Paint rim, int sides = 12) const;

    int TriangleCount() const;
    MeshPtr Build(std::string name = {}) const;
    /// The same faces as Build, as one mesh for each slice of track that they begin in, for a long model whose parts
    /// are shown and hidden each on its own.
    std::vector<MeshPtr> BuildStretches(std::string_view name) const;
    /// Keeps the faces in the order they were drawn in, for meshes that are painted in layers.
    MeshPtr BuildInOrder(std::string name = {}) const;

    /// A corner in the pen's space, for shapes that the kit lacks. A zero normal stands for that of the face.
    struct Corner {
        Vec3 position{0};
        Paint paint;
        Vec3 normal{0};
    };
    void Polygon(std::span<const Corner> corners) const;

private:
    struct Canvas;
    struct Placement {
        Mat4 matrix{1};
        glm::mat3 normalMatrix{1};
        bool mirrored = false;
    };
    static constexpr int kMaxPlacements = 4;
    static constexpr int kMaxUnseen = 3;

    Model Transformed(const Mat4& step) const;
    Model Mirrored(Vec3 scale) const;
    /// Joins equal rings of corners, each to the next, with a band of faces.
    void Skin(std::span<const Corner> rings, int ringSize) const;
    Corner Placed(const Corner& corner, const Placement& placement) const;
    void AddFace(std::span<Corner> placed) const;
    void AddVertex(const Corner& placed) const;

    std::shared_ptr<Canvas> canvas_;
    Placement placements_[kMaxPlacements];
    int placementCount_ = 1;
    bool smooth_ = false;
    float shadeHeight_ = 1;
    float shadeStrength_ = 0;
    Paint gradientPaint_;
    glm::vec4 gradientPlane_{0};  // gives the share of gradientPaint_ at a point of the pen's space
    Vec3 unseen_[kMaxUnseen] = {};
    int unseenCount_ = 0;
};

}  // namespace tandril::content
