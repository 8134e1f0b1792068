#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/storage/date_time.h"

namespace tandril {

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// A character that does runs by itself as the minutes pass, and earns coins once it has done enough. It is an authored
// record, shared with whatever shows it.
struct MKCollectableRun {
    void Init();
    void CheckUpdate();
    void Collect();

    int CharacterID = 0;
    std::string Name;
    SpritePtr Icon;
    int RunsToDo = 0;
    int RunsDone = 0;
    int RunsPerUpdate = 0;
    float UpdateMinutes = 1;
    DateTime lastTimeCheck, lastUpdateTime, nextTimeCheck;
    std::string lastTimeCheckTS, lastUpdateTimeTS, nextTimeCheckTS;
    int Reward = 0;  // In coins.
    bool ReadyToCollect = false;
};

// Shows one collectable and pays it when its button is pressed. It sits on a row of the screen that lists them.
class MKCollectableUI : public Component {
public:
    void UpdateInfo();
    void CollectClick();

    Ref<ui::Label> PlayerName, RunsToDo;
    Ref<ui::Image> Icon;
    Ref<ui::Button> Collect;
    Ref<SceneObject> AmountNeeded, Locked;
    std::shared_ptr<MKCollectableRun> CollectableRun;
};

}  // namespace tandril
