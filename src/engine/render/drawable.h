#pragma once

#include "engine/scene/active_list.h"
#include "engine/scene/component.h"

namespace tandril {

class DrawList;
struct Atmosphere;

/// Base of the components that are seen. One is drawn while it is enabled on an active object.
class Drawable : public Component {
public:
    virtual void Submit(DrawList& list) = 0;
    /// The atmosphere that it gives the scene, if any.
    virtual const Atmosphere* Sky() const { return nullptr; }

    void OnEnabled() override { ActiveList<Drawable>::Add(this); }
    void OnDisabled() override { ActiveList<Drawable>::Remove(this); }
};

}  // namespace tandril
