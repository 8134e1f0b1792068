/*
 * Sorts a draw list, merges neighbouring items that share mesh, material and index range into
 * instanced calls, and paints it. CollectBatches gathers the placements of opaque and transparent
 * items in one list, which is uploaded together with the quads before the first draw. Each draw
 * goes through Use, which sets the common uniforms once for each program and pass. PaintLines
 * starts no pass of its own, so it has to follow Paint with the same list.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cstddef>
#include <tuple>
#include <utility>

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/shaders.h"

namespace tandril {
namespace {

// Far things first take on most of the fog's colour, then dissolve into the backdrop over the last few units. Fog alone
// would leave their outlines against it, and they would be seen to pop in.
constexpr float kThickestHaze = 0.85f;
constexpr float kDissolveLength = 9;

auto BatchKey(const DrawList::Item& item) {
    return std::tuple(item.mesh, item.material, item.first, item.count, item.mirrored);
}

// Slope and offset of two straight lines over depth: x and y for haze, z and w for solidity. With
// a backdrop, fogStart 20 and fogEnd 105, haze is 0.01 * depth - 0.2, from 0 at 20 to 0.85 at 105,
// and solidity is (105 - depth) / 9, from 1 at 96 to 0 at 105. Without fog they stay at 0 and 1.
glm::vec4 FogRamps(const Atmosphere& atmosphere) {
    if (atmosphere.fogEnd <= 0) return {0, 0, 0, 1};
    const float hazePerUnit = kThickestHaze / (atmosphere.fogEnd - atmosphere.fogStart);
    // Without a backdrop there is nothing to dissolve into.
    const Vec2 solidity = atmosphere.backdrop ? Vec2(-1, atmosphere.fogEnd) / kDissolveLength : Vec2(0, 1);
    return {hazePerUnit, -atmosphere.fogStart * hazePerUnit, solidity};
}

Vec3 Channels(const Color& color) {
    return {color.r, color.g, color.b};
}

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

template <class T>
void Stream(gl::Object& buffer, std::span<const T> data) {
    buffer.Ensure();
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
    // Replaces the whole store, so the size may differ from pass to pass and earlier draws can go
    // on reading the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
}

}  // namespace

Painter::Painter()
    : plainMesh_{{shaders::PlainMeshVertex(), shaders::PlainFragment()}},
      texturedMesh_{{shaders::TexturedMeshVertex(), shaders::TexturedMeshFragment()}},
      quads_{{shaders::QuadVertex(), shaders::QuadFragment()}},
      backdrop_{{shaders::BackdropVertex(), shaders::PlainFragment()}} {}

void Painter::Paint(DrawList& list) {
    // A new number outdates the pass noted in each stage, so that Use sets the common uniforms
    // again.
    ++pass_;
    // The key comes first to bring equal items together for merging. Within a key the lowest order
    // leads, and it then stands for the whole batch when the batches are sorted.
    std::ranges::sort(list.opaque_, {}, [](const Item& item) { return std::pair(BatchKey(item), item.order); });
    // Blending depends on the sequence, so these are not grouped by key; they merge only where
    // equal items happen to be neighbours.
    std::ranges::sort(list.transparent_, {}, [](const Item& item) { return std::pair(item.order, item.first); });
    // Cleared once for both lists, because firstPlacement counts from the start of the shared one.
    placements_.clear();
    CollectBatches(list.opaque_, opaqueBatches_);
    CollectBatches(list.transparent_, transparentBatches_);
    // Batches can change places freely, since each carries the position of its own placements.
    std::ranges::sort(opaqueBatches_, {}, [](const Batch& batch) { return batch.item->order; });
    Stream<std::array<glm::vec4, 3>>(placementBuffer_, placements_);
    UploadQuads(list.quadVertices_);

    glActiveTexture(GL_TEXTURE0);
    // With nothing to hide behind, a pass need not have cleared the depth that an earlier one left.
    SetEnabled(GL_DEPTH_TEST, list.HasOpaque());
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    gl::SetBlend(gl::Blend::Opaque);
    for (const Batch& batch : opaqueBatches_) PaintMeshes(list, batch);

    // From here on things are still hidden by opaque meshes but no longer hide each other.
    glDepthMask(GL_FALSE);
    PaintBackdrop(list);
    PaintTransparent(list);

    // The mask also governs glClear, so leaving it off would keep a later pass from clearing the
    // depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

// Keys A, A, B give batches of 2 and 1 instances that start at placements 0 and 2. Batches point
// into `items`, which must not be sorted or resized until they are drawn.
void Painter::CollectBatches(const std::vector<Item>& items, std::vector<Batch>& batches) {
    batches.clear();
    for (const Item& item : items) {
        if (item.mesh && !batches.empty() && BatchKey(*batches.back().item) == BatchKey(item)) {
            ++batches.back().instances;
        } else {
            batches.push_back({&item, static_cast<int>(placements_.size()), 1});
        }
        placements_.push_back(item.placement);
    }
}

void Painter::Use(Stage& stage, const DrawList& list) {
    gl::Program& program = stage.program;
    // Locations belong to one compiled program, so they are looked up again after each
    // compilation.
    if (program.Use()) {
        stage.color = program.Uniform("uColor");
        stage.style = program.Uniform("uStyle");
        stage.offset = program.Uniform("uOffset");
    }
    if (std::exchange(stage.pass, pass_) == pass_) return;

    const Viewpoint& view = list.view_;
    const Atmosphere& air = *list.atmosphere_;
    const auto set3 = [&](const char* name, Vec3 v) { glUniform3f(program.Uniform(name), v.x, v.y, v.z); };
    const auto set4 = [&](const char* name, glm::vec4 v) { glUniform4f(program.Uniform(name), v.x, v.y, v.z, v.w); };
    glUniformMatrix4fv(program.Uniform("uToClip"), 1, GL_FALSE, glm::value_ptr(view.toClip));
    set3("uForward", view.forward);
    set3("uBend", {view.bend, Viewpoint::kBendStart});
    set4("uFog", FogRamps(air));
    // A tint amount of 0.25 mixes a quarter of the tint into the fog colour, and the amount itself
    // goes along as the fourth component.
    set4("uFogColor",
         {glm::mix(Channels(air.fogColor), Channels(list.fogTint_), list.fogTintAmount_), list.fogTintAmount_});
    set3("uToSun", glm::normalize(air.toSun));
    set3("uSunLight", Channels(air.sunLight));
    set3("uSkyLight", Channels(air.skyLight));
    set3("uGroundLight", Channels(air.groundLight));
}

void Painter::PaintMeshes(const DrawList& list, const Batch& batch) {
    const Item& item = *batch.item;
    const Material& material = *item.material;
    Stage& stage = item.texture ? texturedMesh_ : plainMesh_;
    Use(stage, list);
    const bool lit = material.shader == Shader::Lit || material.shader == Shader::LitTransparent;
    const bool opaque = material.shader == Shader::Lit || material.shader == Shader::Unlit;
    glUniform4f(stage.color, material.color.r, material.color.g, material.color.b, material.color.a);
    // Three switches of 0 or 1: LitTransparent gives 0, 1, 0 and Additive gives 1, 1, 1.
    glUniform3f(stage.style, !lit, !opaque, material.shader == Shader::Additive);
    if (item.texture) {
        item.texture->Bind();
        glUniform2f(stage.offset, material.textureOffset.x, material.textureOffset.y);
    }

    item.mesh->Bind();
    // OpenGL ES 3.0 has no draw call that starts at a given instance, so the attributes are
    // pointed at the batch's first placement instead. A placement takes 48 bytes, so batch start 2
    // puts the rows at bytes 96, 112 and 128. The mesh's vertex array keeps these pointers, and
    // another batch may use the same mesh, hence the setup for every draw.
    glBindBuffer(GL_ARRAY_BUFFER, placementBuffer_.Id());
    for (int row = 0; row < 3; ++row) {
        shaders::SetAttribute(shaders::kPlacement + row, 4, GL_FLOAT, sizeof item.placement,
                              batch.firstPlacement * sizeof item.placement + row * sizeof(glm::vec4));
        glVertexAttribDivisor(shaders::kPlacement + row, 1);
    }
    // Mirroring reverses the winding on screen, so the front is swapped too, or culling would
    // remove the wrong side.
    glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, item.count, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(item.first * sizeof(std::uint32_t)), batch.instances);
    gl::CountDraw(item.count / 3 * batch.instances);
}

// The backdrop stands where things begin to dissolve, so it is shaded only where it can show.
void Painter::PaintBackdrop(const DrawList& list) {
    const Atmosphere& air = *list.atmosphere_;
    if (!air.backdrop) return;
    // Projects the point straight ahead where dissolving begins, 96 units away for a fogEnd of
    // 105, to get its depth after the division by w.
    const glm::vec4 clip = list.view_.toClip * glm::vec4(list.view_.forward * (air.fogEnd - kDissolveLength), 1);
    // Just inside the far plane, which lies at 1. It serves as the limit, and as the depth when
    // there is no fog.
    constexpr float kFarthest = 0.999999f;
    Use(backdrop_, list);
    glUniform1f(backdrop_.program.Uniform("uDepth"), air.fogEnd > 0 ? std::min(clip.z / clip.w, kFarthest) : kFarthest);
    // Not turned back on here, because PaintTransparent sets culling for each batch.
    glDisable(GL_CULL_FACE);
    gl::SetBlend(gl::Blend::Under);
    air.backdrop->Bind();
    glDrawElements(GL_TRIANGLES, air.backdrop->TriangleCount() * 3, GL_UNSIGNED_INT, nullptr);
    gl::CountDraw(air.backdrop->TriangleCount());
}

void Painter::PaintTransparent(const DrawList& list) {
    for (const Batch& batch : transparentBatches_) {
        const Item& item = *batch.item;
        // Quads have no mesh and their material is not consulted; they are blended as Transparent
        // and seen from both sides.
        const Shader shader = item.mesh ? item.material->shader : Shader::Transparent;
        SetEnabled(GL_CULL_FACE, shader == Shader::LitTransparent);
        gl::SetBlend(shader == Shader::Additive ? gl::Blend::Additive : gl::Blend::Premultiplied);
        if (item.mesh) {
            PaintMeshes(list, batch);
        } else if (item.count > 0) {
            Use(quads_, list);
            item.texture->Bind();
            glBindVertexArray(quadArray_.Id());
            glDrawArrays(GL_TRIANGLES, item.first, item.count);
            gl::CountDraw(item.count / 3);
        }
    }
}

void Painter::PaintLines(const DrawList& list, std::span<const DrawList::QuadVertex> ends) {
    if (ends.empty()) return;
    // Overwrites the quads of the pass, which Paint has already drawn, and leaves their vertex
    // array bound for the draw below.
    UploadQuads(ends);
    Use(quads_, list);
    Texture::White()->Bind();
    gl::SetBlend(gl::Blend::Premultiplied);
    glEnable(GL_DEPTH_TEST);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(ends.size()));
    gl::CountDraw(0);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

void Painter::UploadQuads(std::span<const DrawList::QuadVertex> vertices) {
    using Quad = DrawList::QuadVertex;
    const bool fresh = quadArray_.Ensure();
    glBindVertexArray(quadArray_.Id());
    Stream(quadBuffer_, vertices);
    // The attributes refer to the buffer that Stream has just bound, so they are set after it.
    // Later uploads refill that same buffer and need no new setup.
    if (!fresh) return;
    shaders::SetAttribute(shaders::kPosition, 3, GL_FLOAT, sizeof(Quad), offsetof(Quad, position));
    shaders::SetAttribute(shaders::kUv, 2, GL_FLOAT, sizeof(Quad), offsetof(Quad, uv));
    shaders::SetAttribute(shaders::kColor, 4, GL_UNSIGNED_BYTE, sizeof(Quad), offsetof(Quad, color));
}

}  // namespace tandril
