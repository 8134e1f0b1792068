/*
 * Keeps scene objects for reuse, in one pool per template. Create takes a free entry and
 * instantiates only when there is none, while Recycle hides an entry and marks it free but leaves
 * it in its pool. The activeInScene flag alone decides what is free, so hiding an object by other
 * means does not release it.
 */
#include "track/world/pooling_manager.h"

#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"

namespace tandril {

namespace {

ManagedObjectPtr FirstFree(const PoolingManager::ManagedObjectPool& pool) {
    const auto found = std::ranges::find(pool.Objects, false, &BVManagedSceneObject::activeInScene);
    return found == pool.Objects.end() ? nullptr : *found;
}

// Looks up with find, since operator[] would add an empty pool for a template that was only asked
// about.
const PoolingManager::ManagedObjectPool* FindPool(const TemplatePtr& source) {
    const auto& pools = PoolingManager::Manager->m_ManagedObjectPools;
    const auto found = pools.find(source);
    return found == pools.end() ? nullptr : &found->second;
}

}  // namespace

BVManagedSceneObject::BVManagedSceneObject(SceneObject& object) : sceneObject(object) {}

const std::string& BVManagedSceneObject::Name() const {
    return sceneObject->Name();
}

void BVManagedSceneObject::SetName(std::string_view name) {
    sceneObject->SetName(name);
}

void PowerUpObject::Release() {
    // Clearing the mesh first means that a second Release recycles nothing.
    PoolingManager::Recycle(std::exchange(mesh, nullptr));
}

void PooledObject::OnCreated() {
    for (MeshRenderer* renderer : Object().GetAllInChildren<MeshRenderer>()) {
        meshRenderers.emplace_back(renderer);
    }
}

void PoolingManager::OnCreated() {
    Manager = this;
}

ManagedObjectPtr PoolingManager::Create(const TemplatePtr& source, Vec3 position, Quat rotation) {
    if (!source) {
        return nullptr;
    }
    ManagedObjectPool& pool = Manager->m_ManagedObjectPools[source];
    ManagedObjectPtr managed = FirstFree(pool);
    if (!managed) {
        managed = std::make_shared<BVManagedSceneObject>(Instantiate(source, position, rotation, &Manager->Object()));
        managed->templateObject = source;
        pool.Objects.push_back(managed);
    }
    managed->activeInScene = true;
    // A reused object still has its old pose, so it is placed before it is shown.
    managed->sceneObject->SetPosition(position);
    managed->sceneObject->SetRotation(rotation);
    managed->sceneObject->SetActive(true);
    return managed;
}

ManagedObjectPtr PoolingManager::CreateRandom(std::span<const TemplatePtr> sources) {
    return sources.empty() ? nullptr : Create(sources[Random::Range(0, static_cast<int>(sources.size()))]);
}

// False both for a template never used and for a pool whose objects are all handed out.
bool PoolingManager::GetIsOneInPool(const TemplatePtr& source) {
    const ManagedObjectPool* pool = FindPool(source);
    return pool && FirstFree(*pool);
}

void PoolingManager::Recycle(const ManagedObjectPtr& object) {
    if (!object) {
        return;
    }
    object->activeInScene = false;
    // A holder may recycle after _NUKE has destroyed the scene object, so the reference is tested.
    if (object->sceneObject) {
        object->sceneObject->SetActive(false);
    }
}

void PoolingManager::Recycle(SceneObject* object) {
    Destroy(object);
}

void PoolingManager::DestroyObjectType(const TemplatePtr& source) {
    if (const ManagedObjectPool* pool = FindPool(source); pool && !pool->Objects.empty()) {
        pool->Objects.front()->sceneObject->SetActive(false);
    }
}

void PoolingManager::_NUKE() {
    for (const auto& [source, pool] : Manager->m_ManagedObjectPools) {
        for (const ManagedObjectPtr& managed : pool.Objects) {
            Destroy(managed->sceneObject);
        }
    }
    // Holders may keep their wrappers, but with the pools emptied Create can no longer hand those
    // out.
    Manager->m_ManagedObjectPools.clear();
}

void PoolingManager::_NUKEOBJ(SceneObject* object) {
    Destroy(object);
}

}  // namespace tandril
