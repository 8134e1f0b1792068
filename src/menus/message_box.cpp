/*
 * Shows one message at a time in a shared dialog and reports the button pressed to the handler of
 * whoever asked. `Show` puts each request in a queue, and the front one is moved into
 * `currentMessage` when the panel is free. A click runs the handler first, then brings up the next
 * message or closes the panel. The static calls work on `instance`, which the newest copy sets
 * when it is created.
 */
#include "menus/message_box.h"

#include "engine/scene/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/text.h"
#include "track/audio/game_audio.h"

namespace tandril {

void MessageBox::OnCreated() {
    // The older copy goes with its object, and messages still waiting in its queue are not carried
    // over.
    if (instance && instance != this) Destroy(&instance->Object());
    instance = this;
    Object().KeepAcrossLoads();
}

void MessageBox::OnFirstFrame() {
    // With a part missing no button is subscribed; `Show` makes the same check and then answers
    // for the player.
    if (!CanMsgBoxShow()) return;
    noBtn->onClick.Subscribe(this, &MessageBox::NoOnClick);
    exitBtn->onClick.Subscribe(this, &MessageBox::NoOnClick);
    yesBtn->onClick.Subscribe(this, &MessageBox::YesOnClick);
    yesAdBtn->onClick.Subscribe(this, &MessageBox::YesOnClick);
    okayBtn->onClick.Subscribe(this, &MessageBox::OkayOnClick);
}

void MessageBox::Show(const std::string& title, const std::string& description, MsgBoxType type,
                      MessageBoxHandler callbackHandle, SpritePtr imageToShow) {
    if (!instance) return;
    if (!instance->CanMsgBoxShow()) {
        // A dialog that cannot be shown must not leave its caller waiting, so the handler is
        // answered at once: Okay for an `Okay` message, Yes for any other type.
        if (callbackHandle) callbackHandle(type == MsgBoxType::Okay ? MsgBoxResponse::Okay : MsgBoxResponse::Yes);
        return;
    }
    instance->messageBoxQueue.push(
        {ToUpper(title), description, type, std::move(callbackHandle), std::move(imageToShow)});
    // While the panel is up the message waits. Otherwise the front of the queue is shown, which
    // may be an older message left there by `DisableBox`.
    if (!instance->panel->ActiveInHierarchy()) instance->ShowNextMessage();
}

bool MessageBox::IsShowingDialog() {
    return instance && instance->currentMessage;
}

void MessageBox::DisableBox() {
    if (!instance) return;
    instance->currentMessage.reset();
    if (instance->panel) instance->panel->SetActive(false);
}

void MessageBox::YesOnClick() {
    FinishMsgBoxDialog(MsgBoxResponse::Yes);
}

void MessageBox::NoOnClick() {
    FinishMsgBoxDialog(MsgBoxResponse::No);
}

void MessageBox::OkayOnClick() {
    FinishMsgBoxDialog(MsgBoxResponse::Okay);
}

bool MessageBox::CanMsgBoxShow() const {
    const std::pair<const void*, const char*> parts[] = {
        {panel, "Panel"}, {title, "Title"},   {description, "Description"},
        {noBtn, "NoBtn"}, {yesBtn, "YesBtn"}, {okayBtn, "OkayBtn"}};
    for (const auto& [part, name] : parts) {
        if (part) continue;
        Log::Warning("MsgBox: {} is null", name);
        return false;
    }
    return true;
}

void MessageBox::ShowNextMessage() {
    MsgBoxMessage next = std::move(messageBoxQueue.front());
    messageBoxQueue.pop();
    ShowMsgDialog(std::move(next));
}

void MessageBox::ShowMsgDialog(MsgBoxMessage message) {
    if (!CanMsgBoxShow()) return;
    panel->SetActive(true);
    title->SetText(message.title);
    description->SetText(message.message);

    // Without a picture the image keeps its previous sprite, but it is hidden together with the
    // starburst.
    const bool hasPicture = message.image != nullptr;
    if (hasPicture) image->sprite = message.image;
    image->Object().SetActive(hasPicture);
    starburst->SetActive(hasPicture);

    // `VideoLoading` matches none of the tests below, so it has no button and stays up until
    // `DisableBox` is called or another message replaces it.
    const MsgBoxType type = message.msgType;
    yesBtn->Object().SetActive(type == MsgBoxType::YesNo);
    noBtn->Object().SetActive(type == MsgBoxType::YesNo);
    okayBtn->Object().SetActive(type == MsgBoxType::Okay || type == MsgBoxType::OkayToken);
    yesAdBtn->Object().SetActive(type == MsgBoxType::YesNoAd);
    exitBtn->Object().SetActive(type == MsgBoxType::YesNoAd);
    if (type == MsgBoxType::OkayToken) GameAudioController::PlayPickupLetter();

    // Moved last, because the lines above still read its fields; from here `IsShowingDialog` is
    // true.
    currentMessage = std::move(message);
}

void MessageBox::FinishMsgBoxDialog(MsgBoxResponse response) {
    // A copy, because the handler may dismiss the message that holds it.
    const MessageBoxHandler handler = currentMessage ? currentMessage->callBack : nullptr;
    if (handler) Guarded("a message box's handler", [&] { handler(response); });
    // Checked after the handler has run: a message it asked for while the panel was still up is in
    // the queue by now and is shown next.
    if (messageBoxQueue.empty()) {
        DisableBox();
    } else {
        ShowNextMessage();
    }
}

}  // namespace tandril
