/*
 * Runs a prize wheel whose contents come from a remote setting, and turns a separate decorative
 * wheel. OnFirstFrame parses the setting into wheelRewards and dresses one segment for each prize.
 * Spin draws from that list, turns the spinner frame by frame, then pays and raises onStopped. The
 * buttons stay hidden while spinning_ is set; otherwise the economy's hasSpunWheel flag decides
 * between the free spin and the advert.
 */
#include "progression/rewards/prize_wheel.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/animation/clip_player.h"
#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/services/analytics.h"
#include "engine/services/remote_config.h"
#include "engine/storage/culture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/visibility.h"
#include "menus/menu_manager.h"
#include "platform/adverts/video_reward_helper.h"
#include "progression/economy/resource_manager.h"
#include "progression/economy/wallet.h"

namespace tandril {
namespace {

using WheelColours = TandrilHeroWheel::WheelColours;
using Rewards = TandrilHeroWheel::Rewards;
using WheelReward = TandrilHeroWheel::WheelReward;

// This table and the next must keep the order of their enums, because MemberNamed turns a name's
// position into the value: "Teal" at position 4 becomes WheelColours::Teal.
constexpr std::string_view kColourNames[] = {"Orange", "Red", "Purple", "Blue", "Teal", "Green", "Lime", "Yellow"};
constexpr std::string_view kRewardNames[] = {"Coins", "Emblems", "Chest", "Jackpot"};
constexpr float kJackpotChance = 0.01f;
constexpr float kPrizeChance = 15;
// Five full turns of 360 degrees, so they lengthen the spin without changing where it ends.
constexpr float kWholeTurns = 1800;
constexpr std::string_view kIdleClip = "Idle_Inter3Loop";

// A name that is not among them gives the first member.
template <typename Enum>
Enum MemberNamed(std::span<const std::string_view> names, std::string_view name) {
    // Surrounding space is ignored but case is not: "chest" is not found and becomes Coins.
    const auto found = std::ranges::find(names, Culture::Trim(name));
    return static_cast<Enum>(found == names.end() ? 0 : found - names.begin());
}

// The pieces are views into the given text, which must outlive them. Empty pieces are kept, so
// "a,,b" gives three, and an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

// Reads "{colour,reward,amount".
std::optional<WheelReward> ParseGroup(std::string_view group) {
    const auto parts = Split(group, ',');
    // The test for an empty first part protects substr(1) below, which throws on an empty view.
    // Parts after the third are ignored.
    if (parts.size() < 3 || parts[0].empty()) return std::nullopt;
    const std::optional<int> amount = Culture::ParseInt(parts[2]);
    if (!amount || *amount < 0) return std::nullopt;
    const auto type = MemberNamed<Rewards>(kRewardNames, parts[1]);
    // The first character is dropped as the opening brace: "{Blue,Coins,250" gives Blue, Coins and
    // 250. The chance comes from the type, not from the text.
    return WheelReward{MemberNamed<WheelColours>(kColourNames, parts[0].substr(1)), type, *amount,
                       type == Rewards::Jackpot ? kJackpotChance : kPrizeChance, nullptr};
}

// Degrees for one frame: the wheel slows down in stages as it nears its target.
float StepAt(float turned, float target) {
    // These are degrees a frame, whatever the frame rate. For a target of 1845, steps of 20 lead
    // to 1320, steps of 10 to 1710, steps of 5 to 1750 and steps of 2 to 1846, where Spin stops.
    if (turned <= 1300) return 20;
    if (turned <= 1700) return 10;
    return turned <= target - 100 ? 5.0f : 2.0f;
}

}  // namespace

void TandrilHeroWheel::OnFirstFrame() {
    returnBtn->onClick.Subscribe(this, &TandrilHeroWheel::OnReturnClick);
    adSpinBtn->onClick.Subscribe(this, &TandrilHeroWheel::OnAdSpinClick);
    freeSpinBtn->onClick.Subscribe(this, &TandrilHeroWheel::OnFreeSpinClick);

    ReadPrizes(RemoteConfig::GetString("Wheel_Prizes"));
    // PickPrize falls back on the first prize and so needs one to exist. A setting that yields
    // none is refused and then read again.
    if (wheelRewards.empty()) {
        RemoteConfig::Refuse("Wheel_Prizes", "it holds no prize");
        ReadPrizes(RemoteConfig::GetString("Wheel_Prizes"));
    }
    // Hides the whole set first; Dress shows a segment again once it has a prize.
    for (const auto& segment : wheelSegments) segment->SetActive(false);
    for (const WheelReward& prize : wheelRewards) Dress(prize);
}

// A group takes its segment from its position in the text, while Spin aims by the group's colour.
// The two must agree for the wheel to stop at the prize that it pays.
void TandrilHeroWheel::ReadPrizes(std::string_view text) {
    wheelRewards.clear();
    const auto groups = Split(text, '}');
    // The piece after the last brace is not a group: "{A}{B}" splits into "{A", "{B" and an empty
    // rest. A text without a closing brace therefore gives no prize.
    for (std::size_t i = 0; i + 1 < groups.size(); ++i) {
        std::optional<WheelReward> prize = ParseGroup(groups[i]);
        if (!prize || i >= wheelSegments.size()) {
            Log::Warning("TandrilHeroWheel: skipped the group \"{}}}\" of Wheel_Prizes", groups[i]);
            continue;
        }
        // A skipped group leaves its segment empty, so that the others keep their colours.
        prize->wheelSegment = wheelSegments[i];
        wheelRewards.push_back(*prize);
    }
}

void TandrilHeroWheel::Dress(const WheelReward& prize) const {
    // A reference, so that the assignments in the switch change the image itself.
    SpritePtr& picture = prize.wheelSegment->Child(0).Get<ui::Image>()->sprite;
    std::string text = std::to_string(prize.rewardValue);
    switch (prize.rewardType) {
        case Rewards::Coins:
            // Both limits are exclusive: 501 gets the big picture, 500 the medium one and 100 the
            // small one.
            picture = prize.rewardValue > 500   ? bigCoinsSprite
                      : prize.rewardValue > 100 ? medCoinsSprite
                                                : smallCoinsSprite;
            break;
        case Rewards::Emblems: picture = emblemSprite; break;
        case Rewards::Chest:
            picture = chestSprite;
            text = "Free Chest";
            break;
        case Rewards::Jackpot:
            picture = jackpotSprite;
            text = "Jackpot!";
            break;
    }
    prize.wheelSegment->Child(1).Get<ui::Label>()->SetText(text);
    prize.wheelSegment->SetActive(true);
}

void TandrilHeroWheel::Show() {
    IMenu::Show();
    Analytics::LogEvent("Wheel_Visited");
    tandrilAnim->Play(kIdleClip);
    UpdateButtons();
    bottomText->SetText("GOOD LUCK");
}

// The cooldown can end while the player is looking.
void TandrilHeroWheel::OnFrame() {
    if (IsPanelShowing()) UpdateButtons();
}

void TandrilHeroWheel::UpdateButtons() {
    const bool coolingDown = ResourceManager::Manager->hasSpunWheel;
    ui::SetShown(freeSpinBtn, !spinning_ && !coolingDown);
    ui::SetShown(adSpinBtn, !spinning_ && coolingDown);
    ui::SetShown(returnBtn, !spinning_);
}

void TandrilHeroWheel::OnFreeSpinClick() {
    // The free spin is spent at the press, before the routine starts, so the button update at the
    // start of Spin already sees the cooldown.
    ResourceManager::Manager->hasSpunWheel = true;
    Analytics::LogEvent("Wheel_Free_Spin");
    StartRoutine(Spin());
}

void TandrilHeroWheel::OnAdSpinClick() {
    VideoRewardHelper::Instance()->WatchVideo(RewardType::SpinWheel);
}

void TandrilHeroWheel::OnReturnClick() {
    Hide();
    NMenuManager::Manager->ShowBackAd([] { NMenuManager::Manager->ClearToMainMenu(); });
}

WheelReward TandrilHeroWheel::PickPrize() const {
    // Walks the list and takes each chance off the draw until the rest fits. With chances of 15, a
    // draw of 37 leaves 22 and then 7, which picks the third prize.
    float draw = static_cast<float>(Random::Range(0, 100));
    for (const WheelReward& prize : wheelRewards) {
        if (draw <= prize.rewardChance) return prize;
        draw -= prize.rewardChance;
    }
    // Reached when the chances add up to less than the draw: with four prizes of 15, a draw of 80
    // leaves 20 and gives the first prize.
    return wheelRewards.at(0);
}

Routine TandrilHeroWheel::Spin() {
    const WheelReward prize = PickPrize();
    spinning_ = true;
    tandrilAnim->Play(kIdleClip);
    UpdateButtons();
    bottomText->SetText("GOOD LUCK");

    // Purple has the value 2, so its target is 1800 + 45 * 3 = 1935.
    const float rotation = kWholeTurns + kSegmentAngle * (static_cast<float>(prize.rewardColour) + 1);
    for (float tracker = 0; tracker <= rotation;) {
        tracker += StepAt(tracker, rotation);
        // Sets an absolute angle, so a spin starts from the same place wherever the last one
        // ended.
        spinner->SetLocalEulerAngles({0, 0, kStartAngle + tracker});
        co_await NextFrame{};
    }
    // Cleared before UpdateButtons, which would otherwise keep the buttons hidden. The payout
    // comes before the event, so listeners find the result already credited and its text set.
    spinning_ = false;
    GiveReward(prize);
    UpdateButtons();
    onStopped.Raise();
}

void TandrilHeroWheel::GiveReward(WheelReward prize) {
    tandrilAnim->Play("SambaDance");
    switch (prize.rewardType) {
        case Rewards::Coins:
            Wallet::AddCoins(prize.rewardValue);
            bottomText->SetText(fmt::format("YOU WON {} COINS!", prize.rewardValue));
            break;
        case Rewards::Emblems:
            Wallet::AddGems(prize.rewardValue);
            bottomText->SetText(fmt::format("YOU WON {} TOKENS!", prize.rewardValue));
            break;
        case Rewards::Chest:
            ResourceManager::Manager->GainBonusChest();
            bottomText->SetText("YOU WON A FREE CHEST!");
            break;
        case Rewards::Jackpot:
            for (const WheelReward& other : wheelRewards) {
                // The method calls itself for the other prizes, and leaving out jackpots is what
                // ends the recursion. A wheel with 100 coins, 250 coins and a chest pays 350 coins
                // and one chest.
                if (other.rewardType != Rewards::Jackpot) GiveReward(other);
            }
            // Set after the loop, since the nested calls have written their own texts to the same
            // label.
            bottomText->SetText("YOU WON EVERYTHING ON THE WHEEL!");
            break;
    }
    Wallet::RefreshTopBar();
}

void SpinWheel::OnFrame() {
    constexpr float kDegreesASecond = 30;
    // At 30 degrees a second a full turn takes 12 seconds. The wheel rests while it is hidden.
    if (wheel->ActiveInHierarchy()) wheel->Rotate({0, kDegreesASecond * Time::Delta(), 0});
}

}  // namespace tandril
