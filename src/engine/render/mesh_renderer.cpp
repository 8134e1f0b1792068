/*
 * Keeps a renderer's material slots and submits its mesh once for each slot that can be drawn,
 * while a sky in the first slot is reported through Sky instead.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace tandril {

void MeshRenderer::SetMaterial(MaterialPtr material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

Material& MeshRenderer::OwnMaterial() {
    const MaterialPtr shared = SharedMaterial();
    // A material put in the slot since the last call differs from the copy and is copied in turn;
    // otherwise the same copy is returned.
    if (!shared || shared != ownMaterial_) {
        ownMaterial_ = std::make_shared<Material>(shared ? *shared : Material());
        SetMaterial(ownMaterial_);
    }
    return *ownMaterial_;
}

void MeshRenderer::Submit(DrawList& list) {
    if (!mesh) return;
    for (const MaterialPtr& material : materials) {
        if (material && material->shader != Shader::Sky) list.AddMesh(*mesh, *material, Object().WorldMatrix());
    }
}

const Atmosphere* MeshRenderer::Sky() const {
    const bool isSky = !materials.empty() && materials.front() && materials.front()->shader == Shader::Sky;
    return isSky ? materials.front()->atmosphere.get() : nullptr;
}

}  // namespace tandril
