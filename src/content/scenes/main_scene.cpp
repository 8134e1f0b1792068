#include "content/scenes/main_scene.h"

#include "content/characters/characters.h"
#include "content/scenes/economy.h"
#include "content/scenes/interface.h"
#include "content/scenes/run_world.h"
#include "content/scenes/runners.h"
#include "content/sound_table.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "platform/adverts/video_reward_helper.h"
#include "platform/android/notifications_manager.h"
#include "track/audio/audio_manager.h"
#include "track/audio/game_audio.h"
#include "track/world/run_controller.h"

namespace tandril::content {
namespace {

// Components are created, and then have their frames, in the order of this list.
void BuildMainScene() {
    // First, because the others read the characters and the chests as soon as they are created.
    ZOZCharaceBikeManager& characters = BuildEconomy();
    // Before everything that reads the run's state, the level data or the run controller's camera.
    csDrossel& runController = BuildRunWorld();
    // The menu manager shows the main menu in its first frame, which needs the hub that the run controller has made.
    const InterfaceParts interface = BuildInterface(characters);
    // Input after the run controller: a swipe acts on the state that the frame leaves behind.
    BuildRunners(runController, interface.ratingPrompt);
    // After the interface: the options screen sets the music's volume in its first frame, and a saved mute must win.
    const GameAudioController& sound = AddSound(Camera::Main()->Object());
    SceneObject::Create("Notifications").Add<NotificationsManager>();

    runController.UICanvas = interface.canvas;
    runController.AgePage = interface.agePage;
    runController.portal = interface.portal;
    interface.videoRewards.audioManager = sound.Object().Get<AudioManager>();
}

}  // namespace

SceneDefinition MainScene() {
    SceneDefinition scene{BuildMainScene, RunWorldPreload()};
    scene.preload.emplace_back(PaintCharacterPortraits);
    return scene;
}

}  // namespace tandril::content
