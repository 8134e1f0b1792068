/*
 * Keeps scene definitions by name and carries one requested load at a time through to its
 * activation. A request only fills the pending slot; repeated calls to AdvanceLoading run the
 * preload steps, then unload the old scene and build the new one. The searches at the end walk the
 * graph's roots directly and do not depend on a load.
 */
#include "engine/scene/scenes.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "engine/scene/scene_graph.h"

namespace tandril::Scenes {
namespace {

struct PendingLoad {
    std::string name;
    // A copy, so registering the name again does not alter a load that has begun.
    SceneDefinition definition;
    bool inBackground = false;
    std::size_t stepsDone = 0;
    std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
};

// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, SceneDefinition, std::less<>> definitions;
std::optional<PendingLoad> pending;
std::string currentName;

std::shared_ptr<SceneLoad> Begin(std::string_view name, bool inBackground) {
    const auto found = definitions.find(name);
    if (found == definitions.end()) throw std::invalid_argument(fmt::format("There is no scene named \"{}\"", name));
    // A new request replaces a pending one, whose status then never becomes done.
    pending = PendingLoad{found->first, found->second, inBackground};
    return pending->status;
}

void Activate(const PendingLoad& load) {
    SceneGraph::Get().UnloadScene();
    // Set before the build, so code that runs during it already reads the new name.
    currentName = load.name;
    Guarded("building the scene " + load.name, [&] { SceneGraph::Get().Build(load.definition.build); });
    load.status->progress = 1;
    load.status->done = true;
}

template <typename Predicate>
SceneObject* FirstActive(std::span<SceneObject* const> objects, const Predicate& matches) {
    for (SceneObject* object : objects) {
        // Skips the whole subtree, since nothing below an inactive object is active in the
        // hierarchy.
        if (!object->ActiveSelf()) continue;
        if (matches(*object)) return object;
        if (SceneObject* found = FirstActive(object->Children(), matches)) return found;
    }
    return nullptr;
}

}  // namespace

void Register(std::string name, SceneDefinition definition) {
    definitions[std::move(name)] = std::move(definition);
}
void Load(std::string_view name) {
    Begin(name, false);
}
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name) {
    return Begin(name, true);
}
const std::string& CurrentName() {
    return currentName;
}
bool IsLoading() {
    return pending.has_value();
}

void AdvanceLoading() {
    if (!pending) return;
    const auto& steps = pending->definition.preload;
    while (pending->stepsDone < steps.size()) {
        // The count goes up before the step runs, so a step that fails is not tried again.
        Guarded("loading a scene", steps[pending->stepsDone++]);
        // The extra one in the divisor keeps progress below kReady until the steps are behind it:
        // two steps give 0.3 and 0.6, and the next call in the background gives 0.9.
        pending->status->progress =
            SceneLoad::kReady * static_cast<float>(pending->stepsDone) / static_cast<float>(steps.size() + 1);
        if (pending->inBackground) return;
    }
    pending->status->progress = SceneLoad::kReady;
    // The load stays pending, and each later call comes back to this check until activation is
    // allowed.
    if (!pending->status->allowActivation) return;
    // Checked on entry: the steps prepare content, and never start or end a load.
    const PendingLoad load = *std::exchange(pending, std::nullopt);  // NOLINT(bugprone-unchecked-optional-access)
    // The pending slot is already empty, so a Load called while the scene is being built is kept
    // for the next AdvanceLoading.
    Activate(load);
}

// Leaves the objects in the graph alone.
void Reset() {
    definitions.clear();
    pending.reset();
    currentName.clear();
}

std::span<SceneObject* const> Roots() {
    return SceneGraph::Get().Roots();
}
int ObjectCount() {
    return SceneGraph::Get().ObjectCount();
}

SceneObject* FindObject(std::string_view name) {
    return FirstActive(Roots(), [name](const SceneObject& object) { return object.Name() == name; });
}

SceneObject* FindTagged(std::string_view tag) {
    return FirstActive(Roots(), [tag](const SceneObject& object) { return object.HasTag(tag); });
}

}  // namespace tandril::Scenes
