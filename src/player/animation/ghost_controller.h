#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace tandril {

class MeshRenderer;

// Gives the hero its ghostly look while it is invisible. It sits on the hero's model, whose template fills its lists.
class GhostController : public Component {
public:
    // Trades each slot's material for its alternate, so a second call brings back the first look.
    void SwapMaterials();

    std::vector<Ref<MeshRenderer>> skins, meshes;
    // One for each material slot of `skins`, then of `meshes`. Slots beyond its end keep their material.
    std::vector<MaterialPtr> altMaterials;
};

}  // namespace tandril
