#pragma once

#include <functional>
#include <optional>
#include <queue>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tandril {

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

enum class MsgBoxType { Okay, YesNo, YesNoAd, VideoLoading, OkayToken };
enum class MsgBoxResponse { Yes, No, Okay };
using MessageBoxHandler = std::function<void(MsgBoxResponse)>;

// The game's one modal dialog; messages asked for while one is on screen wait their turn. It outlives scene loads,
// and a newer copy takes the place of an older one.
class MessageBox : public Component {
public:
    struct MsgBoxMessage {
        std::string title;
        std::string message;
        MsgBoxType msgType = MsgBoxType::Okay;
        MessageBoxHandler callBack;
        SpritePtr image;
    };

    static inline Ref<MessageBox> instance;

    // These three act on the live instance and are safe to call when there is none.
    static void Show(const std::string& title, const std::string& description, MsgBoxType type,
                     MessageBoxHandler callbackHandle = {}, SpritePtr imageToShow = {});
    static bool IsShowingDialog();
    // Closes the dialog without an answer; waiting messages stay queued.
    static void DisableBox();

    void YesOnClick();
    void NoOnClick();
    void OkayOnClick();

    std::queue<MsgBoxMessage> messageBoxQueue;
    std::optional<MsgBoxMessage> currentMessage;
    Ref<SceneObject> panel;
    Ref<ui::Label> title;
    Ref<ui::Label> description;
    Ref<ui::Image> image;
    Ref<SceneObject> starburst;
    Ref<ui::Button> noBtn;
    Ref<ui::Button> yesBtn;
    Ref<ui::Button> okayBtn;
    Ref<ui::Button> yesAdBtn;
    Ref<ui::Button> exitBtn;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    bool CanMsgBoxShow() const;
    void ShowNextMessage();
    void ShowMsgDialog(MsgBoxMessage message);
    void FinishMsgBoxDialog(MsgBoxResponse response);
};

}  // namespace tandril
