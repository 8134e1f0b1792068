#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace tandril {

struct SceneDefinition {
    /// Makes and wires the objects. Their components are created afterwards, in the order in which they were added.
    std::function<void()> build;
    /// Slow work that fills caches, done one step a frame while the previous scene still shows.
    std::vector<std::function<void()>> preload;
};

/// A scene on its way, shared between the engine and whoever asked for it.
struct SceneLoad {
    /// Where progress stops until the scene may be activated.
    static constexpr float kReady = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    bool done = false;
};

/// The scenes by name, and searches over the one that is loaded. A scene replaces the last one between two frames.
namespace Scenes {

void Register(std::string name, SceneDefinition definition);
/// Both throw for a name that is not registered.
void Load(std::string_view name);
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);
const std::string& CurrentName();
/// From the start of a load until its scene is in place.
bool IsLoading();
/// Takes a pending load one step further. For the host.
void AdvanceLoading();
/// Forgets every scene that was registered, and the load on its way. For tests.
void Reset();

std::span<SceneObject* const> Roots();
int ObjectCount();
/// The first active object of that name or tag, or null.
SceneObject* FindObject(std::string_view name);
SceneObject* FindTagged(std::string_view tag);

/// In root order, then depth first.
template <typename T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> all;
    for (const SceneObject* root : Roots()) {
        if (inactive == Inactive::Skip && !root->ActiveSelf()) continue;
        for (T* found : root->GetAllInChildren<T>(inactive)) all.push_back(found);
    }
    return all;
}

template <typename T>
T* FindFirst(Inactive inactive = Inactive::Skip) {
    for (const SceneObject* root : Roots()) {
        if (inactive == Inactive::Skip && !root->ActiveSelf()) continue;
        if (T* found = root->GetInChildren<T>(inactive)) return found;
    }
    return nullptr;
}

}  // namespace Scenes
}  // namespace tandril
