#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/color32.h"
#include "engine/render/gl.h"

namespace tandril {

/// Twenty bytes, because a software rasteriser pays for every one of them.
struct Vertex {
    Vec3 position{0};
    std::int8_t normal[3] = {0, 127, 0};
    std::int8_t glow = 0;  // 0 is lit by the sun, 127 shows its colour as it is
    Color32 color;

    Vec3 Normal() const { return Vec3(normal[0], normal[1], normal[2]) / 127.0f; }
    void SetNormal(Vec3 unit);
};

/// A list of coloured triangles that never changes once made. It is shared by its renderers and reaches the graphics
/// card when first drawn.
class Mesh {
public:
    /// A run of triangles that is culled as one, so that only the visible stretch of a long tile is drawn.
    struct Section {
        int firstIndex = 0;
        int indexCount = 0;
        Bounds bounds;
    };

    /// Front faces wind clockwise. `uvs` is empty or has one entry a vertex; (0, 0) is a texture's top left.
    Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices,
         std::vector<Vec2> uvs = {});

    /// A white mesh whose normals are computed from its triangles.
    static std::shared_ptr<const Mesh> FromTriangles(std::string name, const std::vector<Vec3>& positions,
                                                     std::vector<std::uint32_t> indices, std::vector<Vec2> uvs = {});
    /// The built-in textured shapes: a unit square in xy that faces -z, and a 10 x 10 square in xz that faces up.
    static std::shared_ptr<const Mesh> Quad();
    static std::shared_ptr<const Mesh> Plane();

    const std::string& Name() const { return name_; }
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<Vec2>& Uvs() const { return uvs_; }
    const std::vector<Section>& Sections() const { return sections_; }
    const Bounds& LocalBounds() const { return bounds_; }
    int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }

    /// For the renderer: binds the vertex array, uploading it first if need be.
    void Bind() const;

private:
    std::string name_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Vec2> uvs_;
    std::vector<Section> sections_;
    Bounds bounds_;
    mutable gl::Object vertexArray_{gl::Kind::VertexArray};
    mutable gl::Object vertexBuffer_{gl::Kind::Buffer};
    mutable gl::Object uvBuffer_{gl::Kind::Buffer};
    mutable gl::Object indexBuffer_{gl::Kind::Buffer};
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace tandril
