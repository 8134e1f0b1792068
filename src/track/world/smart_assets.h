#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace tandril {

// A texture that is loaded on first use, in half size at the lowest quality level when there is such a variant. The
// screen that draws it owns it.
class SmartTexture2D {
public:
    static constexpr std::string_view SDSuffix = "-sd";
    static inline int m_LoadedTextures = 0;

    SmartTexture2D() = default;
    explicit SmartTexture2D(std::string path) : m_TexturePath(std::move(path)) {}

    const TexturePtr& Texture();
    void LoadTexture();
    void Unload();

    std::string m_TexturePath;
    float SizeMultiplier = 1.0f;  // 2 for the half-size variant

private:
    TexturePtr m_BaseTex;
};

// Gives a material its textures by path and takes them away again. All of them share one cache, which drops a texture
// with its last user.
class BVSmartMaterial {
public:
    struct SmartTexture {
        TexturePtr Tex;
        int RefCount = 0;
    };

    static inline bool UsingLightmaps = true;

    static TexturePtr LoadTextureFromString(const std::string& path);
    static void RemoveTextureByString(const std::string& path);
    static SmartTexture LoadNewTextureFromRes(const std::string& path);

    void Load();
    void Unload();

    MaterialPtr Mat;
    std::string TexturePath;
    std::string LightmapTexturePath;
    std::string MatPath;
    int RefCount = 0;

private:
    static inline std::map<std::string, SmartTexture> m_CachedTextures;
};

struct BVSmartMesh {
    std::string ToString() const { return MeshPath.empty() ? "Unset" : MeshPath; }

    Ref<SceneObject> obj;
    std::string Name;
    std::string MeshPath;
    std::vector<BVSmartMaterial> Materials;
};

// A template that is loaded by path on first use.
class BVSmartPrefab : public Component {
public:
    const TemplatePtr& GetPrefab();
    void Load();
    void Unload() { prefabObject = nullptr; }

    TemplatePtr prefabObject;
    std::string prefabName;
};

// Loads and unloads the textures of whole lists of materials. A scene has at most one.
class ZOZResourceManager : public Component {
public:
    static inline bool SimulateLoadingInEditor = true;

    static ZOZResourceManager* Instance();
    static bool IsInEditor() { return false; }

    void LoadTextureList(std::span<BVSmartMaterial> list);
    void UnloadTextureList(std::span<BVSmartMaterial> list);

    std::vector<BVSmartMaterial> NewYorkMaterials;

protected:
    void OnCreated() override;

private:
    static inline Ref<ZOZResourceManager> _Instance;
};

}  // namespace tandril
