/*
 * Checks triangle lists, cuts them into sections with bounds for culling, and puts them in GL
 * buffers when first bound. FromTriangles and the built-in shapes end in the constructor, which
 * refuses lists that do not match. The lists stay in memory after the upload, so Bind can fill new
 * buffers when a later context needs them.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/render/shaders.h"

namespace tandril {
namespace {

// A multiple of three, so that no section splits a triangle: 3000 indices give sections of 768,
// 768, 768 and 696.
constexpr int kSectionIndices = 3 * 256;

// Starts from the first indexed vertex, since starting from zero would stretch the box to the
// origin. Without indices the box is a point at the origin, and vertices that no index names do
// not count.
Bounds BoundsOf(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices) {
    Vec3 low = indices.empty() ? Vec3(0) : vertices[indices.front()].position;
    Vec3 high = low;
    for (std::uint32_t index : indices) {
        low = glm::min(low, vertices[index].position);
        high = glm::max(high, vertices[index].position);
    }
    return {low, high};
}

template <class T>
void Upload(gl::Object& buffer, GLenum target, const std::vector<T>& data) {
    buffer.Ensure();
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STATIC_DRAW);
}

MeshPtr Square(std::string name, Vec3 right, Vec3 up) {
    // The first triangle goes from -right - up by way of -right + up, so its normal points along
    // up x right: -z for Quad, +y for Plane.
    return Mesh::FromTriangles(std::move(name), {-right - up, -right + up, right + up, right - up}, {0, 1, 2, 0, 2, 3},
                               {{0, 1}, {0, 0}, {1, 0}, {1, 1}});
}

}  // namespace

void Vertex::SetNormal(Vec3 unit) {
    // The cast cuts towards zero, so the extra 0.4 lets a component that rounding left at 0.998
    // still become 127. Anything from about 1.005 up would not fit the byte.
    for (int axis = 0; axis < 3; ++axis) normal[axis] = static_cast<std::int8_t>(unit[axis] * 127.4f);
}

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<Vec2> uvs)
    : name_(std::move(name)), vertices_(std::move(vertices)), indices_(std::move(indices)), uvs_(std::move(uvs)) {
    const auto isVertex = [&](std::uint32_t index) { return index < vertices_.size(); };
    if (indices_.size() % 3 != 0 || !std::ranges::all_of(indices_, isVertex) ||
        (!uvs_.empty() && uvs_.size() != vertices_.size())) {
        throw std::invalid_argument("The lists of mesh \"" + name_ + "\" do not match");
    }
    // The lists are kept for as long as the mesh, and most were grown an element at a time.
    vertices_.shrink_to_fit();
    indices_.shrink_to_fit();
    uvs_.shrink_to_fit();
    const int total = static_cast<int>(indices_.size());
    for (int first = 0; first < total; first += kSectionIndices) {
        const int count = std::min(kSectionIndices, total - first);
        sections_.push_back({first, count, BoundsOf(vertices_, std::span(indices_).subspan(first, count))});
    }
    bounds_ = BoundsOf(vertices_, indices_);
}

MeshPtr Mesh::FromTriangles(std::string name, const std::vector<Vec3>& positions, std::vector<std::uint32_t> indices,
                            std::vector<Vec2> uvs) {
    std::vector<Vec3> normals(positions.size(), Vec3(0));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // An index past the positions throws std::out_of_range here, before the constructor can
        // check it.
        const Vec3 a = positions.at(indices[i]), b = positions.at(indices[i + 1]), c = positions.at(indices[i + 2]);
        // Left unnormalised, the product is twice as long as the triangle's area, so large
        // triangles weigh more in a shared vertex.
        for (std::size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += glm::cross(b - a, c - a);
    }
    std::vector<Vertex> vertices(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        vertices[i].position = positions[i];
        // A vertex without a triangle, or whose normals cancel out, keeps the default that points
        // up, as a zero vector cannot be normalised.
        if (normals[i] != Vec3(0)) vertices[i].SetNormal(glm::normalize(normals[i]));
    }
    return std::make_shared<Mesh>(std::move(name), std::move(vertices), std::move(indices), std::move(uvs));
}

MeshPtr Mesh::Quad() {
    static const MeshPtr quad = Square("Quad", {0.5f, 0, 0}, {0, 0.5f, 0});
    return quad;
}

MeshPtr Mesh::Plane() {
    static const MeshPtr plane = Square("Plane", {5, 0, 0}, {0, 0, 5});
    return plane;
}

void Mesh::Bind() const {
    const bool fresh = vertexArray_.Ensure();
    glBindVertexArray(vertexArray_.Id());
    if (!fresh) return;

    // The vertex array records the index buffer bound while it is current, so it has to be bound
    // before this.
    Upload(indexBuffer_, GL_ELEMENT_ARRAY_BUFFER, indices_);
    Upload(vertexBuffer_, GL_ARRAY_BUFFER, vertices_);
    shaders::SetAttribute(shaders::kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    // Takes four bytes from a normal of three: the glow that follows it travels as the fourth
    // component.
    shaders::SetAttribute(shaders::kNormal, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normal));
    shaders::SetAttribute(shaders::kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    if (uvs_.empty()) return;
    Upload(uvBuffer_, GL_ARRAY_BUFFER, uvs_);
    shaders::SetAttribute(shaders::kUv, 2, GL_FLOAT, sizeof(Vec2), 0);
}

}  // namespace tandril
