#pragma once

#include "engine/scene/component.h"

namespace tandril {

// Plays the menu sounds as its panel comes and goes.
class PlayerSoundOnActivate : public Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    bool EnableSound = true;
    bool DisableSound = false;
};

}  // namespace tandril
