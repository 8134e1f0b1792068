#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace tandril {

/// Holds a mesh and draws it at its object, once for each material slot. Renderers that share mesh and material are
/// drawn in one call.
class MeshRenderer : public Drawable {
public:
    /// The first slot, shared with whoever else uses it; empty without one.
    MaterialPtr SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetMaterial(MaterialPtr material);
    /// The first slot, copied on first use so that changes show on this renderer alone.
    Material& OwnMaterial();

    void Submit(DrawList& list) override;
    const Atmosphere* Sky() const override;

    MeshPtr mesh;
    std::vector<MaterialPtr> materials;

private:
    MaterialPtr ownMaterial_;
};

}  // namespace tandril
