/*
 * Keeps one material per texture for each of three looks: unlit, transparent at half alpha, and
 * transparent in plain white. The three getters share one lookup and differ in the cache, shader
 * and colour that they hand it.
 */
#include "editor/materials.h"

#include "editor/settings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace tandril {

const MaterialPtr& RESettings::LineMaterial() {
    static const MaterialPtr material = Material::Create(Shader::Unlit);
    return material;
}

REMaterialManager& REMaterialManager::Instance() {
    static REMaterialManager instance;
    return instance;
}

MaterialPtr REMaterialManager::Cached(Cache& cache, const TexturePtr& tex, Shader shader, Color color) {
    if (!tex) return nullptr;
    // The key is the texture alone, so a cache must stay with one shader and colour. Indexing adds
    // an empty entry, which is filled below.
    MaterialPtr& material = cache[tex];
    if (!material) material = Material::Create(shader, color, tex);
    return material;
}

MaterialPtr REMaterialManager::GetBasicMaterial(const TexturePtr& tex) {
    return Cached(m_MaterialList, tex, Shader::Unlit);
}

MaterialPtr REMaterialManager::GetSemiAlphaMaterial(const TexturePtr& tex) {
    return Cached(m_SemiAlphaMaterialList, tex, Shader::Transparent, Color::kWhite.WithAlpha(0.5f));
}

MaterialPtr REMaterialManager::GetBasicAlphaMaterial(const TexturePtr& tex) {
    return Cached(m_AlphaMaterialList, tex, Shader::Transparent);
}

void REMaterialManager::SetAllChildRenderersBasic(SceneObject& obj, bool /*alpha*/, bool /*semi*/) {
    for (MeshRenderer* renderer : obj.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        // A renderer without a material is left as it is.
        if (const MaterialPtr material = renderer->SharedMaterial()) {
            renderer->SetMaterial(GetBasicMaterial(material->MainTexture()));
        }
    }
}

}  // namespace tandril
