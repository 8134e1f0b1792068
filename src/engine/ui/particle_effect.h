#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/element.h"

namespace tandril::ui {

// Sprites that fly out from its object, within a circle one unit across: the object's scale is the effect's size. Each
// particle follows from its number and the time, so an effect keeps no list and draws no random numbers.
class ParticleEffect : public Graphic {
public:
    // Activates the object and starts over; the object is deactivated again after `deactivationTime` seconds.
    void Play(float deactivationTime);

    void Draw(Batcher& batcher) override;

    SpritePtr sprite;
    int count = 18;
    float life = 0.8f;
    float particleSize = 0.2f;
    // Twinkles on the spot without end, in place of one burst.
    bool loop = false;

protected:
    void OnEnabled() override { age_ = 0; }
    void OnFrame() override;

private:
    float age_ = 0;
    std::optional<float> deactivateAt_;
};

}  // namespace tandril::ui
