/*
 * Builds materials for meshes and skies, and keeps the main texture in a field of its own while
 * those under other names go to a map.
 */
#include "engine/render/material.h"

namespace tandril {

MaterialPtr Material::Create(Shader shader, Color color, TexturePtr texture) {
    auto material = std::make_shared<Material>();
    material->shader = shader;
    material->color = color;
    material->SetMainTexture(std::move(texture));
    return material;
}

MaterialPtr Material::CreateSky(Atmosphere atmosphere) {
    MaterialPtr material = Create(Shader::Sky);
    material->atmosphere = std::make_shared<Atmosphere>(std::move(atmosphere));
    return material;
}

TexturePtr Material::GetTexture(std::string_view property) const {
    if (property == kMainTexture) return mainTexture_;
    const auto found = otherTextures_.find(property);
    return found == otherTextures_.end() ? nullptr : found->second;
}

// Null stored under another name leaves an entry behind, which GetTexture reports just as it does
// an unknown name.
void Material::SetTexture(std::string_view property, TexturePtr texture) {
    (property == kMainTexture ? mainTexture_ : otherTextures_[std::string(property)]) = std::move(texture);
}

}  // namespace tandril
