/*
 * Passes a component's own requests on to the scene graph, which decides on its hooks, and to the
 * routine scheduler.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene_graph.h"

namespace tandril {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    SceneGraph::Get().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    hostsRoutines_ = true;
    return Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // Clearing the flag first spares a component that has started nothing since the last stop the
    // walk over all running routines.
    if (std::exchange(hostsRoutines_, false)) Routines::StopAll(*this);
}

void Destroy(Component* component) {
    if (component) SceneGraph::Get().DestroyLater(*component);
}

}  // namespace tandril
