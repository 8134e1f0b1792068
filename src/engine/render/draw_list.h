#pragma once

#include <array>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/material.h"

namespace tandril {

/// Where a pass is seen from. Everything is drawn relative to the eye.
struct Viewpoint {
    /// The world is straight up to this far ahead of the eye.
    static constexpr float kBendStart = 8;

    Vec3 eye{0};
    Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    Mat4 toClip{1};  // from positions relative to the eye
    bool orthographic = true;
    bool sortByDepth = true;
    Vec2 bend{0};  // offset in x and y for each squared unit ahead

    Vec3 SightLine(Vec3 point) const { return orthographic ? forward : point - eye; }
};

/// What the drawables of one pass want drawn, less what is out of view. The renderer owns one and refills it for every
/// pass, so its lists soon stop allocating.
class DrawList {
public:
    struct QuadVertex {
        Vec3 position;
        Vec2 uv;
        Color32 color;  // premultiplied; an alpha of 0 adds light
    };

    /// A stretch of a mesh's indices or, without a mesh, of the quad vertices.
    struct Item {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        const Texture* texture = nullptr;
        int first = 0;
        int count = 0;
        float order = 0;
        bool mirrored = false;
        std::array<glm::vec4, 3> placement = {};  // the rows of its matrix
    };

    void Begin(const Viewpoint& view, const Atmosphere& atmosphere);
    const Viewpoint& View() const { return view_; }
    bool IsEmpty() const { return opaque_.empty() && transparent_.empty(); }
    bool HasOpaque() const { return !opaque_.empty(); }
    /// The part of the view, from -1 to 1 across and up, that what was added may cover, by the boxes around it; all of
    /// the view when any of it reaches behind the eye.
    Rect ViewArea() const;

    void AddMesh(const Mesh& mesh, const Material& material, const Mat4& localToWorld);
    /// Starts a group of quads, which is sorted among the transparent objects as if it all stood at `anchor`.
    void BeginQuads(const Texture& texture, Vec3 anchor);
    /// The corners are relative to the group's anchor and run clockwise from the top left of `uv`.
    void AddQuad(const std::array<Vec3, 4>& corners, const Rect& uv, Color color, bool additive = false);
    /// Turns this pass's fog, and its backdrop, toward a colour.
    void TintFog(Color color, float amount);

private:
    friend class Painter;

    bool IsVisible(const Bounds& local, const Mat4& toEye) const;
    float TransparentOrder(Vec3 fromEye) const;

    Viewpoint view_;
    const Atmosphere* atmosphere_ = nullptr;
    std::array<glm::vec4, 6> planes_ = {};
    std::vector<Item> opaque_;
    std::vector<Item> transparent_;
    std::vector<QuadVertex> quadVertices_;
    Vec3 quadAnchor_{0};
    Color fogTint_;
    float fogTintAmount_ = 0;
};

}  // namespace tandril
