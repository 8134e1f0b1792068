#pragma once

#include <string>

#include "foundation/singleton.h"
#include "platform/adverts/reward_type.h"

namespace tandril {

class AudioManager;

// The one place where the game asks for a rewarded video and pays for it; it also keeps the timer that paces the revive
// menu's interstitials. The scene "main" owns it.
class VideoRewardHelper : public Singleton<VideoRewardHelper> {
public:
    void WatchVideo(RewardType rewardType);
    void WatchLastVideoAgain() { RequestVideo(lastVideoRewardType); }
    void RetryLastVideoAgain() { RequestVideo(lastRequestedVideo); }

    // The two ways a video ends.
    void VideoWatched();
    void VideoFailed();

    void SetVideoLoadingScreen();
    void DisableVideoLoadingScreen();
    void CloseVideoWatchedBox();
    void VideoIncomplete() { isLoadingVideo = false; }

    // Once the player has sat through an advert, the next interstitial waits a minute.
    void RestartInterstitialPacing();

    void OnFrame() override;
    void OnAppFocus(bool hasFocus) override;

    Ref<AudioManager> audioManager;
    // Seconds. They start equal, so the first interstitial of a launch is due at once.
    float IntersitialShowThreshold = 30;
    float TimeBeforeInterstitialShows = 30;
    // What the video being shown pays, and what was last asked for, even without a network.
    RewardType lastVideoRewardType = RewardType::none;
    RewardType lastRequestedVideo = RewardType::none;
    Ref<SceneObject> videoWatchedObject;
    float loadScreenDuration = 3;
    Ref<SceneObject> videoLoadingScreen;
    std::string videoLoadingText;
    bool isLoadingVideo = false;
    // Which entry of `MKCharacterRewards` a `Character` video counts for.
    int rewardCharacterNo = 0;

private:
    void RequestVideo(RewardType rewardType);
};

}  // namespace tandril
