#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace tandril {

enum class Shader {
    Lit,
    Unlit,
    Transparent,     // unlit, blended, seen from both sides
    LitTransparent,  // lit, blended, front faces only: glass and ghosts
    Additive,        // unlit, adds light, seen from both sides
    Sky,             // draws no mesh: gives the scene the material's atmosphere
};

/// The light, fog and backdrop of a world. The defaults are those of a scene without a sky.
struct Atmosphere {
    Vec3 toSun{0.38f, 0.76f, -0.52f};
    Color sunLight{0.41f, 0.38f, 0.30f, 1};
    Color skyLight{0.71f, 0.72f, 0.77f, 1};     // fill on faces that look up
    Color groundLight{0.68f, 0.65f, 0.69f, 1};  // fill on faces that look down
    Color fogColor{1, 1, 1, 1};
    /// Depths from the camera. Whatever reaches fogEnd has dissolved into the backdrop; 0 is no fog.
    float fogStart = 0;
    float fogEnd = 0;
    /// Surrounds the camera. Its triangles are painted nearest first, each behind those before it.
    MeshPtr backdrop;
};

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How a mesh is shaded: its vertex colours times `color` times the main texture. Materials are shared between
/// renderers, and assigning one to another copies the shader and every property.
class Material {
public:
    static constexpr std::string_view kMainTexture = "_MainTex";

    static MaterialPtr Create(Shader shader, Color color = {1, 1, 1, 1}, TexturePtr texture = nullptr);
    static MaterialPtr CreateSky(Atmosphere atmosphere);

    const TexturePtr& MainTexture() const { return mainTexture_; }
    void SetMainTexture(TexturePtr texture) { mainTexture_ = std::move(texture); }
    /// Textures by property name; only the main one is drawn.
    TexturePtr GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, TexturePtr texture);

    Shader shader = Shader::Lit;
    Color color{1, 1, 1, 1};
    Vec2 textureOffset{0};
    std::shared_ptr<const Atmosphere> atmosphere;

private:
    TexturePtr mainTexture_;
    std::map<std::string, TexturePtr, std::less<>> otherTextures_;
};

}  // namespace tandril
