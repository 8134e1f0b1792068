#pragma once

#include "engine/ui/image.h"

namespace tandril {

// Makes an object swell by a quarter and shrink again, without end. It steps by frames, not by time.
class UIPulse : public Component {
public:
    void OnFrame() override;

    Ref<SceneObject> objectToPulse;
    float scale = 1;
    bool growing = true;
};

// Shows the three poses of a tapping hand in a loop.
class TipTap : public Component {
public:
    void OnCreated() override { timer = 0; }
    void OnFrame() override;

    Ref<ui::Image> Hand;
    SpritePtr Tap1, Tap2, Tap3;
    float timer = 0;
};

}  // namespace tandril
