/*
 * Walks the slots of `skins`, then `meshes`, in step with `altMaterials`, swapping each pair in
 * place.
 */
#include "player/animation/ghost_controller.h"

#include "engine/render/mesh_renderer.h"

namespace tandril {

void GhostController::SwapMaterials() {
    auto alternate = altMaterials.begin();
    for (const auto* renderers : {&skins, &meshes}) {
        for (const Ref<MeshRenderer>& renderer : *renderers) {
            for (MaterialPtr& slot : renderer->materials) {
                // Running out of alternates ends both loops.
                if (alternate == altMaterials.end()) return;
                std::swap(slot, *alternate++);
            }
        }
    }
}

}  // namespace tandril
