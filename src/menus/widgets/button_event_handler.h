#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace tandril {

struct EventArgs {};

// Turns the click message of the button on its object into an event that names its sender. The event has no data, so
// its second argument is always null.
class ButtonEventHandler : public Component {
public:
    using BtnEventHandle = Event<Component*, const EventArgs*>;

    void OnClick() override { OnTouchUpInside(); }
    virtual void OnTouchUpInside() { onTouchUpInside.Raise(this, nullptr); }

    BtnEventHandle onTouchUpInside;
};

// Base of a component that answers several buttons by their names.
class BVButtonHandler : public Component {
public:
    virtual void MouseUp(const std::string& buttonName) = 0;
    virtual void MouseDown(const std::string& /*buttonName*/) {}
};

}  // namespace tandril
