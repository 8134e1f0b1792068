/*
 * Keeps the video counts in step with storage and turns a reached goal into an unlock. Counts are
 * loaded at creation and written back on a flush, on loss of focus, on pause and on quit.
 * GiveReward leads to CheckUnlocked, which reads the counts in memory.
 */
#include "progression/characters/character_rewards.h"

#include "engine/scene/event.h"
#include "engine/services/analytics.h"
#include "engine/services/device.h"
#include "engine/storage/preferences.h"
#include "menus/message_box.h"
#include "platform/adverts/video_reward_helper.h"
#include "progression/characters/character_data.h"

namespace tandril::Moskel::Rewards {
namespace {

std::string CountKey(const MKCharacterRewards::CharacterReward& reward) {
    // The reward's name is part of the key, so renaming a reward starts its count afresh.
    return reward.name + "VidsWatched";
}

}  // namespace

void MKCharacterRewards::OnCreated() {
    Instance = this;
    // Loads before subscribing to the flush, which would otherwise write unloaded counts over the
    // stored ones.
    LoadData();
    GiveReward.Subscribe(this, &MKCharacterRewards::CheckUnlocked);
    Preferences::BeforeFlush().Subscribe(this, [this] { SaveData(); });
}

void MKCharacterRewards::OnAppFocus(bool hasFocus) {
    if (!hasFocus) SaveData();
}

void MKCharacterRewards::OnAppPause(bool paused) {
    if (paused) SaveData();
}

bool MKCharacterRewards::IsUnlocked(int id) const {
    // The id must belong to a character in the roster, since the result is dereferenced unchecked.
    return CharacterData::GetDataForID(id)->IsUnlocked();
}

void MKCharacterRewards::WatchVideo(int rewardNo) {
    VideoRewardHelper& videos = *VideoRewardHelper::Instance();
    videos.lastRequestedVideo = RewardType::Character;
    videos.rewardCharacterNo = rewardNo;
    if (!Device::IsOnline()) {
        MessageBox::Show("Video Advert", "No Internet Connection", MsgBoxType::Okay);
        return;
    }
    Analytics::LogEvent("Ad", "Watched", "CharacterReward");
    videos.WatchVideo(RewardType::Character);
}

void MKCharacterRewards::CheckUnlocked() {
    for (const CharacterReward& reward : characterRewards) {
        // Goes through every reward, not just the one last counted. With a goal of 3, counts of 3
        // and 4 both qualify; a character already unlocked is not stored again.
        if (reward.videosWatched >= reward.videosToWatch && !IsUnlocked(reward.characterID)) {
            CharacterData::GetDataForID(reward.characterID)->Unlock();
        }
    }
}

void MKCharacterRewards::LoadData() {
    for (CharacterReward& reward : characterRewards) reward.videosWatched = Preferences::GetInt(CountKey(reward));
}

void MKCharacterRewards::SaveData() const {
    for (const CharacterReward& reward : characterRewards) Preferences::SetInt(CountKey(reward), reward.videosWatched);
}

}  // namespace tandril::Moskel::Rewards
