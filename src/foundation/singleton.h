#pragma once

#include <vector>

#include "engine/host/application.h"
#include "engine/scene/log.h"
#include "engine/scene/scenes.h"
#include "foundation/logging/editor_debug.h"

namespace tandril {

/// Base of a component that exists once and is reached through its own class: `class T : public Singleton<T>`. The
/// scene owns the object, which is found or made on first use; a second one destroys itself.
template <typename T>
class Singleton : public Component {
public:
    /// Set for good once the application begins to quit.
    static inline bool Quitting = false;

    /// Empty only while quitting.
    static Ref<T> Instance() {
        if (instance || Quitting) return instance;
        const std::vector<T*> found = FindObjectsOfTypeAll();
        if (found.empty()) {
            instance = SceneObject::Create("New Object").Add<T>();
        } else {
            instance = found.front();
            for (std::size_t i = 1; i < found.size(); ++i) Destroy(&found[i]->Object());
        }
        return instance;
    }

    static bool InstanceExists() { return instance != nullptr; }
    static std::vector<T*> FindObjectsOfTypeAll() { return Scenes::FindAll<T>(Inactive::Include); }

    void OnCreated() final {
        if (instance && instance.Get() != this) {
            Destroy(&Object());
            created = destroyed = true;
            return;
        }
        instance = static_cast<T*>(this);
        Object().SetName(TypeName(typeid(T)));
        Create();
    }

    void OnAppQuit() override {
        // A test may start the program again in this process.
        [[maybe_unused]] static const bool forgottenOnReset = (Application::AtReset([] { Quitting = false; }), true);
        Quitting = true;
    }

    void Create() {
        if (created) return;
        BVUtils::EditorDebug::Log("Created Singleton: {0}", Object().Name());
        created = true;
        Constructor();
    }

protected:
    /// The derived class's set-up, in place of OnCreated. A duplicate never runs it.
    virtual void Constructor() {}

    bool created = false;
    /// This is a duplicate, which lasts until the end of the frame.
    bool destroyed = false;

private:
    static inline Ref<T> instance;
};

}  // namespace tandril
