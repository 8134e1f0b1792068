#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

namespace tandril {

/// Turns a draw list into GL calls: opaque meshes front to back with repeats instanced, the backdrop behind them, then
/// what is transparent back to front. The renderer owns the only one.
class Painter {
public:
    Painter();

    void Paint(DrawList& list);
    /// Draws pairs of vertices as lines in the pass that was painted last.
    void PaintLines(const DrawList& list, std::span<const DrawList::QuadVertex> ends);

private:
    using Item = DrawList::Item;

    /// A program, and the pass whose common uniforms it holds.
    struct Stage {
        gl::Program program;
        int pass = -1;
        int color = -1, style = -1, offset = -1;
    };

    /// Items that are drawn in one call. Their placements stand in the same order in the placement buffer.
    struct Batch {
        const Item* item;
        int firstPlacement;
        int instances;
    };

    void CollectBatches(const std::vector<Item>& items, std::vector<Batch>& batches);
    void Use(Stage& stage, const DrawList& list);
    void PaintMeshes(const DrawList& list, const Batch& batch);
    void PaintBackdrop(const DrawList& list);
    void PaintTransparent(const DrawList& list);
    void UploadQuads(std::span<const DrawList::QuadVertex> vertices);

    Stage plainMesh_, texturedMesh_, quads_, backdrop_;
    int pass_ = 0;
    std::vector<Batch> opaqueBatches_, transparentBatches_;
    std::vector<std::array<glm::vec4, 3>> placements_;
    gl::Object placementBuffer_{gl::Kind::Buffer};
    gl::Object quadBuffer_{gl::Kind::Buffer};
    gl::Object quadArray_{gl::Kind::VertexArray};
};

}  // namespace tandril
