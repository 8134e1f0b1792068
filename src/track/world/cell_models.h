#pragma once

#include "engine/scene/component.h"
#include "track/level/track_enums.h"

namespace tandril {

class stCell;

// Gives each cell its scenery and, at a transition cell, decides which sub-theme and theme come next. The main scene
// has one.
class TandrilRunCreateCellModels : public Component {
public:
    static inline Ref<TandrilRunCreateCellModels> _Instance;
    static inline bool changeTheme = false;  // the last transition left a tunnel

    // A transition or the tutorial's end also rebuilds the track beyond the cell.
    void CreateCellModels(stCell& cell);

    // One of the unlocked themes, which may be the current one.
    static enCellTheme GetNewTheme();

protected:
    void OnCreated() override;

private:
    void CreateTransition(stCell& cell);
};

}  // namespace tandril
