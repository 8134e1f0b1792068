#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "track/world/coin_manager.h"
#include "track/world/pooling_manager.h"

namespace tandril {

inline int WithDescendants(const SceneObject& object) {
    int count = 1;
    for (int index = 0; index < object.ChildCount(); ++index) count += WithDescendants(object.Child(index));
    return count;
}

/// The objects of the scene that are not kept in a pool. New themes and tile variants keep warming the pools, but
/// nothing else may grow.
inline int UnpooledObjects() {
    return Scenes::ObjectCount() - WithDescendants(PoolingManager::Manager->Object()) -
           WithDescendants(GameCoinManager::m_Instance->Object());
}

/// The pooled objects that are handed out.
inline int PooledObjectsInUse() {
    int inUse = 0;
    for (const auto& [source, pool] : PoolingManager::Manager->m_ManagedObjectPools) {
        for (const ManagedObjectPtr& object : pool.Objects) inUse += object->activeInScene;
    }
    return inUse;
}

}  // namespace tandril
