#pragma once

#include "menus/menu.h"
#include "menus/widgets/reward_collection.h"

namespace tandril {

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
class ClipPlayer;
class ZOZCharaceBikeManager;

// Counts up the score, coins, kills and chests of a settled run, then leads home, to the chests or to another run.
// The scene owns it; it owns the character model that it shows.
class MenuEndOfLevel : public IMenu {
public:
    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;

    void HomeButtonOnClick();
    void PlayButtonOnClick();
    void ChestsButtonOnClick();
    void DoubleRewardButtonOnClick();

    // Adds the bonus chest of the doubled-coins video to the chest badge.
    Routine IncrementChests();
    void ToggleChestIndicators();
    void IncrementAchievements();
    void MakeCharacter(int id);
    static void MoveToLayer(SceneObject& root, int layer);

    Ref<ui::Button> homeButton, playButton, chestsButton, doubleRewardButton;
    Ref<ui::Label> scoreTxt, multiplierTxt, coinsMultTxt, coinsTxt, chestTallyTxt;
    Ref<SceneObject> chestTallyGO, tapFinger;
    RewardCollection::AnimationStyle chestAnimation;
    Ref<SceneObject> characterObj;
    Ref<ZOZCharaceBikeManager> characterBikeManager;
    Ref<SceneObject> characterBikeHolder;
    Ref<ui::Image> progressBar;
    Ref<ClipPlayer> ninjaHeadPulse;
    Ref<ui::Label> ninjaTally;
    int charRuns = 0;
    bool tallyingNinjas = false;
    float timerMod = 3.0f;
    Ref<Component> chestAnimator;
    Ref<SceneObject> chestIndicator, bonusChestIndicator;
    int coinMultiplier = 0;

protected:
    void OnFirstFrame() override;

private:
    bool OfferFreeCharacter();
    void RecordRun();
    void ShowButtonsForTutorial();
    void PlaceCharacter();

    Routine Tally();
    void EndTally();
    void SetButtonsInteractable(bool interactable);
    Routine TallyKills();
    Routine FillKillBar(float fillTo, int killsFrom, int killsTo, float seconds);
    void StartHeadPulse();
    Routine PulseHead();
    Routine ScaleChestBadge(Vec3 from, Vec3 to);

    RoutineHandle tally_;
    bool offeredFreeCharacter_ = false;
};

}  // namespace tandril
