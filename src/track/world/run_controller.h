#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "track/world/cell.h"

namespace tandril {

class AIChase;
class Camera;
class GameCoinManager;
class GamePlayer;
class MeshRenderer;
class TandrilRunEnvironment;
struct CutsceneCameraTransform;
struct DrosselObstacles;

namespace ui {
class Canvas;
}

// The run controller: it prepares the main scene, starts and ends runs, drives every frame of one and keeps the track
// built ahead of the hero. The main scene has one, and it owns the live cells.
class csDrossel : public Component {
public:
    struct Powerups {
        // None for a kind that is no pickup of its own.
        TemplatePtr For(PowerUpType type) const;

        TemplatePtr CoinMultiplier;
        TemplatePtr Magnet;
        TemplatePtr Shield;
    };

    static inline Ref<csDrossel> Instance;

    // Runs

    // False when the level documents could not be read; the player is then told, and no run may be started.
    bool CanStartRun();
    void StartNewGame();
    void RunAgain();
    // Prepares a fresh track without starting a run.
    void ResetWorld();
    // Clears the track and goes back to the hub.
    void EndGame();
    void ResetData();
    void SpawnStartTiles();
    void InitialSetUp(TandrilRunEnvironment& start);
    void CreateCells(TandrilRunEnvironment& start);
    void CreatePlayer();
    void CreateCharacter(bool fromRoutine, bool fromMenu);
    void SetStartingBiome(int id) { StartingBiomeID = id; }
    // The environment, its obstacle pack and its sky always change together.
    void UseEnvironment(TandrilRunEnvironment& next);

    // Services

    static float BannerHeightMultiplier();
    static float BannerHeight();  // in canvas units
    SceneObject& GetHub();
    // When all are in use, the first.
    SceneObject& GetFreeKaboom();
    // The collider's object of an obstacle that holds the point, or none.
    SceneObject* CheckIfCollides(Vec3 point) const;

    void StopObstacleSounds();
    void StopObstacleMovement();
    void MuteObstacles(bool mute);
    void PauseObstacleAudio(bool paused);

    void ApplyCameraTransform(const CutsceneCameraTransform& preset, float time = 0.5f);
    // With the routine the move comes a frame later and leaves the field of view alone.
    void ApplyInstantCameraTransform(const CutsceneCameraTransform& preset, bool useRoutine);

    // The chain of cells (track_cells.cpp)

    void CreateNewCellsIfNeeded(bool ForceCreate);
    // Turns every queued tile into a cell; false when the queue was empty.
    bool CreateNextCell(CellPtr previous);
    // Every enemy goes back to its pool too; only those already passed count as missed.
    void DestroyAllCells();
    // Replaces the cells that have no scenery yet, after a change of sub-theme or theme.
    void ClearUninitilized();
    // Replaces everything but the hero's cell, starting with an empty straight.
    void DestroyAndCreate();
    void CreateResurrectionCells();
    // Far from the origin, moves the track and all that is on it back there.
    void ResetBackToOrigin();

    // What stands on a cell (cell_contents.cpp)

    void InitializeTile(stCell& cell);
    void InitializeTileObstacles(stCell& cell);
    void InitializeTilePowerups(stCell& cell);
    void CreateCellModel(stCell& cell);
    ManagedObjectPtr CreateMeshForObstacleType(HLObstacleType type);
    void CreateObstacles(stCell& cell);
    void CreateCoins(stCell& cell);
    void CreateCoinsFromObstacle(stCell& cell, SceneObject& parentObject, Vec3 position);
    void CreatePowerups(stCell& cell);
    PowerUpType GetRandomPowerupIndexFromArray() const;
    // These two warm the pools.
    void CreateInitialObstacles();
    void CreatePowerups();

    // Authored with the scene
    Ref<ui::Canvas> UICanvas;
    Ref<GamePlayer> m_GamePlayer;
    Ref<GameCoinManager> m_CoinManager;
    Ref<AIChase> aiChase;
    Ref<SceneObject> AgePage;
    Ref<SceneObject> portal;
    Ref<MeshRenderer> skyPlane;
    std::vector<Ref<SceneObject>> kabooms;
    std::vector<TandrilRunEnvironment*> environments;  // one for each theme; the first is the default
    Powerups PowerupTemplates;
    TemplatePtr hubTile;
    TemplatePtr shieldEquip;
    Vec3 CameraPosOffset{0.0f};
    Vec3 CameraRotOffset{0.0f};
    int StartingBiomeID = 0;
    bool IsInvincible = false;

    Ref<Camera> mainCamera;
    Ref<SceneObject> hub;
    Ref<SceneObject> equippedShield;
    TandrilRunEnvironment* environment = nullptr;  // of the cells being built
    const DrosselObstacles* Obstacles = nullptr;
    std::vector<CellPtr> m_cells;  // in track order
    std::vector<PowerUpType> randomPowerupsForSpawn{PowerUpType::CoinMultiplier, PowerUpType::Magnet,
                                                    PowerUpType::Shield};
    float timeSincePowerupSpawned = 0.0f;
    int chanceOfEnemySpawn = 5;  // one coin point in this many tries an enemy first
    Vec3 halfBoxExtents{0.005f};
    int hasPlayed = 0;
    bool hasPickedAge = false;
    int PlayersAge = 0;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void ReadAgeAndConsent();
    void LoadLevelData();
    bool HasTrackToStartOn();
    TandrilRunEnvironment& StartEnvironment();
    static enCellSubTheme StartSubTheme();
    void ShowLevelOnHub();
    void ResetSubTheme();
    void BeginTutorial();
    Routine CreateChar(bool fromMenu);
    Routine LateCameraMove(Vec3 position, Vec3 euler);

    void TopUpTileQueue();
    void DiscardCells(bool (*shouldDiscard)(const stCell&));
    bool RollPowerup(const BVPowerupDefinition& point) const;

    bool levelDataLoaded_ = false;
};

}  // namespace tandril
