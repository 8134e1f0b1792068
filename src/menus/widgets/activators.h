#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace tandril {

// Lets anyone ask for the screens of kind T to open, even before one exists. Each T has its own latch and listeners.
template <typename T>
class SceneObjectActivator : public Component {
public:
    static inline bool activate = false;
    static inline Event<> OnOpenInvoke;

    // Opens every living instance. Without `showNow`, a request that finds none waits for the next to be created.
    static void Activate(bool showNow = false) {
        if (!showNow) activate = true;
        OnOpenInvoke.Raise();
    }

    void OnCreated() override {
        OnOpenInvoke.Subscribe(this, &SceneObjectActivator::Open);
        if (activate) Open();
    }
    void OnDestroyed() override { OnOpenInvoke.UnsubscribeAll(this); }

    virtual void Open() { activate = false; }
};

// The same for pop-ups.
template <typename T>
class PopUpActivator : public SceneObjectActivator<T> {};

}  // namespace tandril
