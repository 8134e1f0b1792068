/*
 * Gathers the numbers that tune the track, power-ups, coins, movement, camera and adverts,
 * readable without an object. The three speed values are inline variables, so the including
 * sources share one copy and a change at run time reaches them all. The rest is fixed at compile
 * time, and changing it needs a rebuild. The prepared waits are for routines to await, as
 * LoadNewEnvironment does between two records. Units and scales differ from value to value, so
 * check them before combining two.
 */
#pragma once

#include <string_view>

#include "engine/scene/routine.h"

namespace tandril {

// The tuning values of the whole game. The run controller replaces the three speed values from remote configuration
// when the main scene starts; nothing else here changes.
struct GameConstants {
    // Run speeds are in cells a second.
    static inline float MinSpeed = 0.375f;
    // With cells 39.95 apart, the slowest run covers about 15 units a second (0.375 * 39.95) and
    // the fastest about 24 (0.6 * 39.95).
    static inline float MaxSpeed = 0.6f;
    // These three values can change while the game runs, so game_data.cpp registers them to be
    // restored at a reset.
    static inline float TimeTillMaxSpeed = 120.0f;

    static constexpr float PlayerJumpGravity = -7.38f;
    static constexpr float PlayerFallGravity = -5.4f;

    // Being constant, one wait can serve many routines at once, as none of them can change it.
    static constexpr WaitForSeconds waitForFiveSeconds{5.0f};
    static constexpr WaitForSeconds waitForTwoSeconds{2.0f};
    static constexpr WaitForSeconds waitForOneSecond{1.0f};
    static constexpr WaitForSeconds waitForHalfSecond{0.5f};
    static constexpr WaitForSeconds waitForQuarterSecond{0.25f};
    static constexpr WaitForSeconds waitForTenthSecond{0.1f};

    // Track
    static constexpr float CellSpacing = 39.95f;  // between the centres of consecutive cells
    // Ten cells make 250. At the slowest speed of 0.375 cells a second they take about 27 seconds,
    // at the fastest of 0.6 about 17.
    static constexpr int DistancePerTile = 25;    // what a passed cell adds to the run's distance
    static constexpr int DistanceToDisplayCounter = 250;
    static constexpr int MaxCells = 3;  // cells that carry a model, coins and power-ups
    static constexpr float StartPosZ = 8.8f;
    // HLObstacle switches its object on once it is nearer than this along z. The value is about
    // five cells, more than the 120 units that MaxCells cells span.
    static constexpr float ObstacleSpawnDistance = 200.0f;
    static constexpr float ObstacleRemoveAfterDropDistance = 100.0f;
    // Both pairs of timers are ranges around 0.5: 0.075 to either side for the broken tile, 0.01
    // for the jump. Keep each minimum at or below its maximum.
    static constexpr float ObstacleBrokenTileMinTimer = 0.425f;
    static constexpr float ObstacleBrokenTileMaxTimer = 0.575f;
    static constexpr float ObstacleJumpMinTimer = 0.49f;
    static constexpr float ObstacleJumpMaxTimer = 0.51f;
    static constexpr float ScenerySpawnRate = 0.9f;
    static constexpr float TileBaseHeightRuin = -0.1f;
    static constexpr float TileBaseHeightBridge = 0.65f;
    static constexpr float Hill_Down_Offset = -10.0f;
    static constexpr float ManholePopupSpeed = 2.0f;
    // These thresholds are multiples of DistancePerTile, so the distance meets each of them
    // exactly at the end of a cell: 250 after 10 cells, 500 after 20, up to 1500 after 60. Another
    // DistancePerTile would move them all.
    static constexpr int DistanceUntilSlideCells = 250;
    static constexpr int DistanceUntilCornerCells = 500;
    static constexpr int DistanceUntilSlideJumpCells = 750;
    static constexpr int DistanceUntilJunctionCells = 1000;
    static constexpr int DistanceUntilLeftRightCells = 1000;
    static constexpr int DistanceUntilDinosaurCells = 1250;
    static constexpr int DistanceUntilHardLeftRightCells = 1500;
    // A fraction of one, unlike PowerUpChance, which is a percentage; the two scales must not be
    // mixed.
    static constexpr float ChanceOfHardLeftRightCell = 0.2f;

    // Speed and control
    static constexpr float SprintSpeed = 4.0f;
    static constexpr float SensitivityLowest = 0.1f;
    static constexpr float ActionMaxTimeAllowed = 0.4f;

    // Power-ups
    static constexpr float TimeBeforePowerupSpawn = 25.0f;  // after this long the next point is sure to get one
    static constexpr float MinTimeBetweenPowerups = 9.0f;
    // Dividing makes the chance fall as the run gets faster: 15 / 0.375 gives 40 percent at the
    // slowest speed, 15 / 0.6 gives 25 percent at the fastest.
    static constexpr float PowerUpChance = 15.0f;  // percent, divided by the run speed
    static constexpr float GlobalPowerupChanceHighSpeed = 35.0f;
    static constexpr float GlobalLetterChance = 100.0f;
    static constexpr float GlobalMysteryBoxChance = 40.0f;
    static constexpr float TimeBetweenHelmets = 15.0f;
    static constexpr float ShieldDuration = 30.0f;
    static constexpr float SuperModeDuration = 20.0f;
    static constexpr float PowerupMinSpeed = 0.4f;
    static constexpr float PowerupMaxSpeed = 2.0f;
    static constexpr float PowerupSpeedAdjustRateSlow = 0.8f;
    static constexpr float PowerupSpeedAdjustRateFast = 0.3f;
    static constexpr float PowerupHeight = 0.3f;
    // Less than the lane width of 1.5 in TiltRange, so from the middle of one lane an item in the
    // middle of the next is out of reach. At 1.5 or more it would no longer be.
    static constexpr float PowerupPickupDistance = 1.0f;
    static constexpr float MagnetDistance = 10.0f;
    static constexpr int laserCost = 500;

    // Coins
    static constexpr float CoinHeight = 0.6f;
    // CommonCoinSettings has a member of the same name, as it has for CoinHeightCurve and
    // CoinNumberPerSpawn. Those are restored at a reset, while these are fixed, so check which of
    // the two a reader uses before tuning.
    static constexpr float CoinLength = 0.44f;
    static constexpr float CoinWidth = 0.24f;
    static constexpr float CoinPickupDistance = 1.0f;
    static constexpr float CoinPickupDistanceY = 1.0f;
    static constexpr float RingCheckDistance = 0.45f;
    static constexpr float RingCheckDistanceY = 0.65f;
    static constexpr float RingCheckDistanceZ = 1.8f;
    static constexpr float CoinHeightRange = 0.075f;
    static constexpr float CoinHeightCurve = 10.0f;
    static constexpr float CoinHeightOffset = 0.0f;
    static constexpr float CoinHeightMultiplier = 0.4f;
    static constexpr float CoinSinMultiplier = 2.53f;
    static constexpr int CoinNumberPerSpawn = 4;
    static constexpr float CoinSpawnChance = 0.25f;
    // A whole number, and so not on the zero-to-one scale of CoinSpawnChance and
    // CoinDualLaneChance.
    static constexpr int DoubleCoinChance = 15;
    static constexpr int TripleCoinChance = 15;
    static constexpr float CoinDualLaneChance = 0.35f;
    static constexpr int CoinNumberPerLaneSpawn = 10;
    static constexpr int CoinsSpawnedUntilDualLanes = 500;
    static constexpr float CoinDiagonalChance = 0.8f;
    static constexpr int CoinNumberPerDiagonalSpawn = 10;
    static constexpr int CoinsSpawnedUntilDiagonal = 300;

    // Coin arcs
    static constexpr float CoinCurveHeightJump = 1.25f;
    static constexpr float CoinCurveLengthJump = 1.0f;
    static constexpr float CoinCurveHeightRamp = 1.95f;
    static constexpr float CoinCurveOffsetStartRamp = 0.1f;
    static constexpr float CoinCurveOffsetEndRamp = 0.1f;
    static constexpr float CoinCurveLengthRamp = 1.6f;
    static constexpr float CoinCurveHeightSpring = 5.3f;
    static constexpr float CoinCurveOffsetStartSpring = 0.2f;
    static constexpr float CoinCurveOffsetEndSpring = 0.2f;
    static constexpr float CoinCurveLengthSpring = 2.5f;

    // Player movement
    static constexpr float PlayerBaseHeight = 0.0f;
    static constexpr float PlayerJumpForce = 5.0f;
    static constexpr float JumpSpeedMod = 1.6f;
    static constexpr float FallSpeedMod = 25.0f;
    static constexpr float SpringForce = 1.65f;
    static constexpr float SpringDropForce = 1.4f;
    static constexpr float MinCeilingDistance = 0.01f;
    static constexpr float SlideMultiplier = 1.63f;
    static constexpr float TiltRange = 1.5f;  // the width of a lane
    static constexpr float TiltSpeed = 6.0f;
    static constexpr float GrindTiltSpeed = 13.440001f;
    static constexpr float TiltSpeedIncrease = 0.1f;
    static constexpr float TiltLerpSpeed = 1.5f;
    static constexpr bool CanStumble = false;
    static constexpr float STUMBLE_DISTANCE = 0.2f;
    static constexpr int MaxGliderTap = 16;
    static constexpr float MaxGliderLevel = 1.0f;
    static constexpr float GliderTapDropSpeed = 0.1f;

    // Animation speeds
    static constexpr float AnimationSpeedJump = 1.0f;
    static constexpr float AnimationSpeedRun = 3.5f;
    static constexpr float AnimationSpeedSlide = 0.7f;
    static constexpr float AnimationSpeedAttack = 1.5f;

    // Camera
    static constexpr float SMOOTH_START_HEIGHT = 1.0f;
    static constexpr float CameraStartDamping = 2.0f;
    static constexpr float CameraEndDamping = 5.0f;
    static constexpr float CameraNormalDistance = 4.0f;
    static constexpr float CameraChaseDistance = 6.0f;
    static constexpr float CameraDistanceStartDamping = 100.0f;
    static constexpr float CameraDistanceEndDamping = 6.0f;
    static constexpr float CameraTargetOffsetForward = -0.4f;
    static constexpr float CameraTargetOffsetUp = 1.66f;
    // The three ducks are negative, so adding one to a height lowers it, the pipe's the most. Each
    // has a damping of its own further down, which is best tuned along with it.
    static constexpr float CameraSlideDuck = -1.0f;
    static constexpr float CameraPipeDuck = -1.315f;
    static constexpr float CameraBridgeDuck = -0.8f;
    static constexpr float CameraHeightLevelSeperator = 0.28f;
    static constexpr float CameraHeightLevelUpDamping = 4.4f;
    static constexpr float CameraHeightLevelDownDamping = 2.4f;
    static constexpr float CameraSlideDamping = 5.0f;
    static constexpr float CameraPipeDamping = 8.0f;
    static constexpr float CameraBridgeDamping = 3.0f;
    static constexpr float CameraXLevelDamping = 8.0f;

    // Revive and rival
    static constexpr float ResurrectionTime = 29.0f;
    // ResetData copies this into ResurrectionCooldownLeft, so a run begins with four seconds on
    // that timer.
    static constexpr float ResurrectionTimeout = 4.0f;
    static constexpr std::string_view VideoStringRessurection = "ressurection";
    static constexpr float aiSpawnTime = 60.0f;
    static constexpr float aiBaseHeight = 0.1f;

    // Adverts and economy
    static constexpr float GameplayTimeBetweenInterstitials = 60.0f;
    static constexpr float AdCooldown = 60.0f;
    static constexpr int FirstAdDeath = 2;
    static constexpr int DeathsBeforeCharacterSelect = 3;
    static constexpr int PricePerMissionStar = 2500;
    static constexpr int CoinsForFriendsRun = 250;

    // Effects
    static constexpr int ParticleSmokeAmount = 20;

    // Usable in a constant expression, so a branch on it can be settled at compile time.
    static constexpr bool UsingGems() { return true; }
};

}  // namespace tandril
