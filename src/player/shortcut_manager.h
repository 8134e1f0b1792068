#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace tandril {

enum class ShortcutType { TimeScale, Invincibility, InstaDeath };

// Runs keyboard shortcuts for testing, in any state of the game. Only development builds place it in the scene.
class ShortcutManager : public Component {
public:
    struct Shortcuts {
        void RunShortcut() const;

        std::string Label;
        Key keyCode{};
        ShortcutType type = ShortcutType::TimeScale;
        float TimeScaleAmount = 1;
    };

    std::vector<Shortcuts> shortcuts;

protected:
    void OnFrame() override;
};

}  // namespace tandril
