#pragma once

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "track/level/track_enums.h"

namespace tandril {

class MeshRenderer;

// One scene object and its standing in a pool. The pool and the object's holder share it; it can also wrap an object
// that belongs to no pool.
class BVManagedSceneObject {
public:
    explicit BVManagedSceneObject(SceneObject& object);

    const std::string& Name() const;
    void SetName(std::string_view name);

    const Ref<SceneObject> sceneObject;
    TemplatePtr templateObject;
    bool activeInScene = false;  // handed out
};

using ManagedObjectPtr = std::shared_ptr<BVManagedSceneObject>;

// A power-up lying on the track. Its cell owns it.
struct PowerUpObject {
    ManagedObjectPtr mesh;  // none once released, or when the kind has no template
    PowerUpType type = PowerUpType::CoinMultiplier;

    void Release();
};

// Lets a pooled template keep its renderers at hand.
class PooledObject : public Component {
public:
    TemplatePtr templateObject;
    bool isActive = false;
    bool disableRenderers = false;
    std::vector<Ref<MeshRenderer>> meshRenderers;

protected:
    void OnCreated() override;
};

// Reuses tiles, obstacles and power-ups, with one pool for each template. The main scene has one, and every pooled
// object hangs under it.
class PoolingManager : public Component {
public:
    struct ManagedObjectPool {
        std::vector<ManagedObjectPtr> Objects;  // in use or free, oldest first
    };

    static inline Ref<PoolingManager> Manager;

    // The oldest free object of the template, or a new one. None without a template.
    static ManagedObjectPtr Create(const TemplatePtr& source, Vec3 position = Vec3(0.0f), Quat rotation = kNoRotation);
    static ManagedObjectPtr CreateRandom(std::span<const TemplatePtr> sources);
    static bool GetIsOneInPool(const TemplatePtr& source);

    static void Recycle(const ManagedObjectPtr& object);
    // For objects that no pool manages: destroys it.
    static void Recycle(SceneObject* object);

    // Hides the pool's first object without freeing it.
    static void DestroyObjectType(const TemplatePtr& source);
    // Destroys every pooled object, in use or not, without telling its holder.
    static void _NUKE();
    static void _NUKEOBJ(SceneObject* object);

    std::unordered_map<TemplatePtr, ManagedObjectPool> m_ManagedObjectPools;

protected:
    void OnCreated() override;
};

}  // namespace tandril
