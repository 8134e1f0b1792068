/*
 * Loads textures and templates by path and lets them go again. A SmartTexture2D holds its own
 * texture, while materials share a static cache that counts users by path, so each texture taken
 * from it has to be given back once. ZOZResourceManager applies the material operations to whole
 * lists.
 */
#include "track/world/smart_assets.h"

#include "engine/host/application.h"
#include "engine/render/rendering.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"

namespace tandril {

namespace {

// A test may start the game again in this process, which begins as a new process does.
[[maybe_unused]] const bool restoredAtReset =
    (Application::RestoreAtReset(SmartTexture2D::m_LoadedTextures, BVSmartMaterial::UsingLightmaps), true);

}  // namespace

namespace {

constexpr std::string_view kLightmap = "_LightMap";

}  // namespace

// The reference is to the member itself, so a later Unload makes it null for the caller too. The
// next call then loads the texture again.
const TexturePtr& SmartTexture2D::Texture() {
    if (!m_BaseTex) {
        LoadTexture();
    }
    return m_BaseTex;
}

void SmartTexture2D::LoadTexture() {
    const bool lowQuality = Rendering::QualityLevel() == 0;
    m_BaseTex = lowQuality ? tandril::Texture::Load(m_TexturePath + std::string(SDSuffix)) : nullptr;
    // Null here means either a higher quality level or no half-size variant; both take the
    // full-size texture.
    if (m_BaseTex) {
        SizeMultiplier = 2.0f;
    } else {
        m_BaseTex = tandril::Texture::Load(m_TexturePath);
    }
    ++m_LoadedTextures;
}

void SmartTexture2D::Unload() {
    // The check lets Unload be called repeatedly without lowering the count again.
    if (m_BaseTex) {
        --m_LoadedTextures;
        m_BaseTex = nullptr;
    }
}

TexturePtr BVSmartMaterial::LoadTextureFromString(const std::string& path) {
    auto entry = m_CachedTextures.find(path);
    if (entry == m_CachedTextures.end()) {
        // A new entry starts with a count of 0 and the increment below makes it 1. A second
        // material with the same path loads nothing and makes it 2. A failed load is cached as
        // well, as a null texture.
        entry = m_CachedTextures.emplace(path, LoadNewTextureFromRes(path)).first;
    }
    ++entry->second.RefCount;
    return entry->second.Tex;
}

void BVSmartMaterial::RemoveTextureByString(const std::string& path) {
    const auto entry = m_CachedTextures.find(path);
    // The count drops only for a path that was found; unknown paths are ignored.
    if (entry != m_CachedTextures.end() && --entry->second.RefCount <= 0) {
        m_CachedTextures.erase(entry);
    }
}

BVSmartMaterial::SmartTexture BVSmartMaterial::LoadNewTextureFromRes(const std::string& path) {
    SmartTexture entry{Texture::Load(path)};
    if (!entry.Tex) {
        Log::Error("BVSmartMaterial: Problem loading texture from path: {}", path);
    }
    return entry;
}

void BVSmartMaterial::Load() {
    if (!Mat) {
        return;
    }
    // A material that already has a texture takes no further reference, so loading it again does
    // not raise the count.
    if (!Mat->MainTexture()) {
        Mat->SetMainTexture(LoadTextureFromString(TexturePath));
    }
    // Turning UsingLightmaps off stops later loads from adding a lightmap but leaves those already
    // set.
    if (UsingLightmaps && !LightmapTexturePath.empty() && !Mat->GetTexture(kLightmap)) {
        Mat->SetTexture(kLightmap, LoadTextureFromString(LightmapTexturePath));
    }
}

void BVSmartMaterial::Unload() {
    if (!Mat) {
        Log::Error("Problem Unloading texture: {}", TexturePath);
        return;
    }
    RemoveTextureByString(TexturePath);
    Mat->SetMainTexture(nullptr);
    if (!LightmapTexturePath.empty()) {
        Mat->SetTexture(kLightmap, nullptr);
        RemoveTextureByString(LightmapTexturePath);
    }
}

// The result is null when the name is empty or nothing was found, and the next call then tries
// again.
const TemplatePtr& BVSmartPrefab::GetPrefab() {
    if (!prefabObject) {
        Load();
    }
    return prefabObject;
}

void BVSmartPrefab::Load() {
    if (prefabName.empty()) {
        return;
    }
    // Only a successful load replaces the template, so a failed reload keeps the one already held.
    if (TemplatePtr found = Resources::LoadTemplate(prefabName)) {
        prefabObject = std::move(found);
    }
}

ZOZResourceManager* ZOZResourceManager::Instance() {
    // The search serves callers that come before OnCreated has run. Without a manager in the scene
    // the result is null.
    if (!_Instance) {
        _Instance = Scenes::FindFirst<ZOZResourceManager>();
    }
    return _Instance;
}

void ZOZResourceManager::OnCreated() {
    _Instance = this;
}

void ZOZResourceManager::LoadTextureList(std::span<BVSmartMaterial> list) {
    std::ranges::for_each(list, &BVSmartMaterial::Load);
}

// A texture is freed with its last holder, so nothing is left to sweep up afterwards.
void ZOZResourceManager::UnloadTextureList(std::span<BVSmartMaterial> list) {
    std::ranges::for_each(list, &BVSmartMaterial::Unload);
}

}  // namespace tandril
