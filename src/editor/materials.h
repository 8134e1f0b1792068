#pragma once

#include <map>

#include "engine/render/material.h"

namespace tandril {

class SceneObject;

/// Makes one plain material of each kind for a texture, and shares it from then on. There is one for the process.
class REMaterialManager {
public:
    static REMaterialManager& Instance();

    /// Each gives none for no texture.
    MaterialPtr GetBasicMaterial(const TexturePtr& tex);
    MaterialPtr GetSemiAlphaMaterial(const TexturePtr& tex);
    MaterialPtr GetBasicAlphaMaterial(const TexturePtr& tex);

    /// Every renderer gets the basic material of its texture, whatever the two flags say.
    void SetAllChildRenderersBasic(SceneObject& obj, bool alpha = false, bool semi = false);

private:
    using Cache = std::map<TexturePtr, MaterialPtr>;
    static MaterialPtr Cached(Cache& cache, const TexturePtr& tex, Shader shader, Color color = Color::kWhite);

    Cache m_MaterialList, m_SemiAlphaMaterialList, m_AlphaMaterialList;
};

}  // namespace tandril
