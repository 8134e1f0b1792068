/*
 * Drives a session from the menu through its runs: it loads settings and level data on the first
 * frame, lays the track and creates the hero for a run, updates both while GameState is Playing,
 * and clears the world afterwards. StartNewGame goes through SpawnStartTiles and InitialSetUp to
 * CreateCells, which lays the first cells. EndGame and ResetWorld both destroy the cells, then the
 * pools, then call ResetData. Much of the run state lives in GameData's static members, so it has
 * to be reset by hand. A test run puts its own environment and sub-theme in place of the usual
 * ones.
 */
#include "track/world/run_controller.h"

#include <stdexcept>

#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/services/analytics.h"
#include "engine/services/remote_config.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "menus/main_menu.h"
#include "menus/menu_manager.h"
#include "menus/message_box.h"
#include "menus/run/powerup_fill.h"
#include "menus/widgets/drawing_settings.h"
#include "platform/adverts/advert_manager.h"
#include "platform/consent/consent_form.h"
#include "platform/plugin_interface.h"
#include "player/camera/cutscene_camera_transform.h"
#include "player/enemies/enemy_manager.h"
#include "player/game_player.h"
#include "player/rival/ai_chase.h"
#include "progression/economy/resource_manager.h"
#include "progression/record/player_data.h"
#include "track/audio/game_audio.h"
#include "track/level/editor_statics.h"
#include "track/level/segment_loader.h"
#include "track/level/tile_loader.h"
#include "track/world/coin_manager.h"
#include "track/world/environment.h"
#include "track/world/environment_registry.h"
#include "track/world/game_data.h"

namespace tandril {

namespace {

constexpr int kPooledCoins = 200;
constexpr int kFrameRate = 60;

// Stands in for whichever environment the game would use, while the editor is testing.
TandrilRunEnvironment& UnlessTesting(TandrilRunEnvironment& environment) {
    if (!TestRun::IsInTestingMode) {
        return environment;
    }
    if (!TestRun::testEnvironment) {
        throw std::logic_error("A test run needs testEnvironment to be set");
    }
    return *TestRun::testEnvironment;
}

void ReadRunSpeeds() {
    GameConstants::MinSpeed = static_cast<float>(RemoteConfig::GetDouble("Min_Speed"));
    GameConstants::MaxSpeed = static_cast<float>(RemoteConfig::GetDouble("Max_Speed"));
    GameConstants::TimeTillMaxSpeed = static_cast<float>(RemoteConfig::GetLong("Time_To_MaxSpeed"));
}

// Counters start at 1 and characters at 0, so character 0 counts in counter 1. A selection outside
// the counters is skipped silently.
void CountRunForCharacter() {
    const int counter = PlayerData::CharacterSelected() + 1;
    if (counter >= 1 && counter <= PlayerData::kRunCounters) {
        PlayerData::SetTimesRanChar(counter, PlayerData::TimesRanChar(counter) + 1);
    }
}

MeshRenderer* EnvironmentPictureOf(const SceneObject& hub) {
    // Goes by position: the hub's first child, the sixth child of that, and its first child. The
    // hub template must keep this order.
    return hub.Child(0).Child(5).Child(0).Get<MeshRenderer>();
}

}  // namespace

void csDrossel::OnCreated() {
    Instance = this;
    Screen::SetNeverSleeps(true);
    std::ranges::for_each(environments, &TandrilRunEnvironment::Reset);
}

// The run state outlives the scene, and must not carry a run into the next one.
void csDrossel::OnDestroyed() {
    GameData::GameState = GameState::MainMenu;
    GameData::PlayerCurrentCell = nullptr;
    GameData::TileSpawnList.clear();
    HLSegmentManager::ResetData();
}

void csDrossel::OnFirstFrame() {
    // Read before the preference is written below, so the member stays 0 on a first launch until
    // StartNewGame sets it.
    hasPlayed = Preferences::GetInt("HasPlayed");
    ReadAgeAndConsent();
    if (RemoteConfig::GetLong("Enemy_Spawn_Rate_AB") == 1) {
        chanceOfEnemySpawn = 1;
    }
    if (hasPlayed == 0) {
        Preferences::SetInt("HasPlayed", 1);
        Preferences::Flush();
    }

    // Dresses the scene for the menu; SpawnStartTiles chooses again for each run. An empty list
    // throws here.
    UseEnvironment(UnlessTesting(*environments.at(0)));
    GameData::CurrentTheme = environment->theme;
    GameData::IsInvincible = GameData::IsInvincible || IsInvincible;
    GameData::gemsToSpend = PlayerData::Gems();
    LoadLevelData();

    mainCamera = Camera::Main();
    GameAudioController::PlayAmbientStreet();
    DrawingSettings::DetectDimensions();
    m_CoinManager->CreateCoins(kPooledCoins);
    ShowLevelOnHub();
    NMenuManager::Manager->m_MenuMain2->EnvironmentImage = EnvironmentPictureOf(GetHub());
    Application::SetTargetFrameRate(kFrameRate);
    ReadRunSpeeds();
}

void csDrossel::ReadAgeAndConsent() {
    hasPickedAge = Preferences::GetInt("HasSetAge") != 0;
    // The member's own value is the fallback, so it stays as it is when no age was stored.
    PlayersAge = Preferences::GetInt("PlayersAge", PlayersAge);
    if (!hasPickedAge) {
        Analytics::LogEvent("First_Open");
        Analytics::LogEvent("AgePage");
        AgePage->SetActive(true);
    } else if (BVConsentForm::hasPickedConsent()) {
        // Adverts are created here only when both an age and a consent choice are already stored.
        PluginInterface::AdsInstance().Create();
    }
}

void csDrossel::LoadLevelData() {
    try {
        BVTileLoader::Load("ServerData_Tiles");
        BVSegmentLoader::Load("ServerData_Segments");
        // Reached only when both loads succeed. An exception is logged instead of passed on, so
        // the menu still comes up and CanStartRun refuses the run.
        levelDataLoaded_ = true;
    } catch (const std::exception& error) {
        Log::Error("csDrossel.LoadLevelData: {}", error.what());
    }
}

// To be asked before StartNewGame, which does not repeat these checks.
bool csDrossel::CanStartRun() {
    if (!levelDataLoaded_) {
        MessageBox::Show("Level Data Error", "The level data could not be read, so a run cannot start.",
                         MsgBoxType::Okay);
        return false;
    }
    if (!HasTrackToStartOn()) {
        MessageBox::Show("Level Data Error", "The level data has no segments to start a run with.", MsgBoxType::Okay);
        return false;
    }
    return true;
}

// Where the chooser finds nothing, the hero would go round the first straight for ever. A new player's quick tutorial
// hands over to the inner city, where the hero would go round its last cells the same way; a test run of the tutorial
// is played with the tutorial done, so its lessons hand over nowhere.
bool csDrossel::HasTrackToStartOn() {
    const TandrilRunEnvironment& start = StartEnvironment();
    const enCellSubTheme first = StartSubTheme();
    // A new player outside a test run needs both QuickTutorial and InnerCity segments. With the
    // tutorial done, InnerCity alone is enough.
    const bool handsOver = first == enCellSubTheme::QuickTutorial && !PlayerData::CompletedTutorial();
    const auto hasSegments = [&](enCellSubTheme subTheme) {
        if (start.HasSegmentsFor(subTheme)) return true;
        Log::Error("csDrossel.CanStartRun: the segments document has no {} segment of {}", NameOf(subTheme),
                   NameOf(start.theme));
        return false;
    };
    return hasSegments(first) && (!handsOver || hasSegments(enCellSubTheme::InnerCity));
}

void csDrossel::ShowLevelOnHub() {
    // EndGame calls this while the hub is still hidden, so the search has to include inactive
    // objects.
    if (auto* label = GetHub().GetInChildren<WorldText>(Inactive::Include)) {
        label->SetText(std::to_string(ResourceManager::Manager->currentLevel));
    }
}

void csDrossel::OnFrame() {
    HLSegmentManager::Update();
    if (GameData::GameState != GameState::Playing) {
        return;
    }
    GameData::IsInvincible = IsInvincible;
    timeSincePowerupSpawned += Time::Delta();
    m_CoinManager->OnUpdate();
    m_GamePlayer->OnUpdate();
    aiChase->OnUpdate();
    std::ranges::for_each(m_cells, &stCell::OnUpdate);
    // Extending the track comes after the loop over m_cells, which keeps any growth of the list
    // out of that loop.
    CreateNewCellsIfNeeded(false);
}

void csDrossel::StartNewGame() {
    GetHub().SetActive(false);
    PlayerData::SetNumTimesPlayed(PlayerData::NumTimesPlayed() + 1);
    SpawnStartTiles();
    GameData::KillsAtStartOfRun = ResourceManager::Manager->CurrentChestProgress();
    GameData::ChestsAtStartOfRun = ResourceManager::Manager->GetTotalChestQty();
    GameData::JustRun = true;
    hasPlayed = 1;
    // Leaves the sub-theme from BeginTutorial alone while the tutorial is not done.
    ResetSubTheme();
    PlayerData::SetRunsDone(PlayerData::RunsDone() + 1);
    PowerupFill::Reset();
    CreatePlayer();
    // Set only once the track and the hero exist, because OnFrame updates both from then on.
    GameData::GameState = GameState::Playing;
    GameAudioController::PlayMainMusic();
    GameAudioController::PlayJingle();
    CountRunForCharacter();
    if (PlayerData::CompletedTutorial()) {
        DestroyAndCreate();
    }
    Analytics::LogEvent("Run_Started");
}

void csDrossel::RunAgain() {
    ResetWorld();
    StartNewGame();
}

void csDrossel::ResetWorld() {
    // Has to run while CurrentTheme still names the old environment; CreateCells may change it
    // further down.
    ZOZEnvironmentManager::Instance().UnloadEnvironment(GameData::CurrentTheme);
    m_GamePlayer->onScaffold = false;
    m_GamePlayer->TunnelBoost = false;
    DestroyAllCells();
    // _NUKE does not tell holders that their objects are gone, so the cells are destroyed before
    // it.
    PoolingManager::_NUKE();
    ResetData();
    if (TestRun::IsInTestingMode) {
        TandrilRunEnvironment& tested = UnlessTesting(*environment);
        BVSegmentLoader::SetNewEnvironment(tested);
        // This lays the cells alone. The other branch goes through InitialSetUp, which adds the
        // first obstacles and power-ups.
        CreateCells(tested);
    } else {
        SpawnStartTiles();
    }
    // The hero has not been placed on the new track, so there is no current cell.
    GameData::PlayerCurrentCell = nullptr;
}

// Takes the world down as ResetWorld does, but lays no new track and brings back the hub instead.
void csDrossel::EndGame() {
    DestroyAllCells();
    PoolingManager::_NUKE();
    m_GamePlayer->onScaffold = false;
    m_GamePlayer->TunnelBoost = false;
    m_GamePlayer->boostMult = 1.0f;
    aiChase->StopAllRivalRoutines();
    GameData::PlayerRunSpeed = GameConstants::MinSpeed;
    ResetData();
    ShowLevelOnHub();
    GetHub().SetActive(true);
    GameAudioController::PlayAmbientStreet();
    Analytics::LogEvent("Run_Ended");
}

// Callers destroy the cells first; here the list is merely emptied. Loading the current theme
// again also makes up for the unloading in ResetWorld.
void csDrossel::ResetData() {
    HLSegmentManager::ResetData();
    GameData::TileSpawnList.clear();
    m_cells.clear();
    ZOZEnvironmentManager::Instance().LoadEnvironment(GameData::CurrentTheme);
    ResetSubTheme();
    GameData::DistanceThisRun = 0;
}

// The tutorial keeps its own.
void csDrossel::ResetSubTheme() {
    if (PlayerData::CompletedTutorial()) {
        GameData::CurrentSubTheme = TestRun::IsInTestingMode ? TestRun::testSubTheme : enCellSubTheme::InnerCity;
    }
}

// CreateCells lays track at once, so the tutorial's sub-theme and the loader's environment are
// settled before InitialSetUp runs.
void csDrossel::SpawnStartTiles() {
    if (!PlayerData::CompletedTutorial()) {
        BeginTutorial();
    }
    TandrilRunEnvironment& start = StartEnvironment();
    BVSegmentLoader::SetNewEnvironment(start);
    InitialSetUp(start);
}

// The tutorial always runs in the first.
TandrilRunEnvironment& csDrossel::StartEnvironment() {
    std::size_t biome = 0;
    // An ID below 0 or not below kThemeCount falls back to environment 0, as does a player still
    // in the tutorial. An ID of 1 picks the second environment, provided that there is more than
    // one theme.
    if (PlayerData::CompletedTutorial() && StartingBiomeID >= 0 && StartingBiomeID < static_cast<int>(kThemeCount)) {
        biome = StartingBiomeID;
    }
    return UnlessTesting(*environments.at(biome));
}

// Works out the sub-theme that a run will begin with instead of reading GameData::CurrentSubTheme,
// because CanStartRun asks before the run has set it. It must agree with what BeginTutorial,
// InitialSetUp and ResetSubTheme assign.
enCellSubTheme csDrossel::StartSubTheme() {
    if (TestRun::IsInTestingMode) {
        return TestRun::testSubTheme;
    }
    return PlayerData::CompletedTutorial() ? enCellSubTheme::InnerCity : enCellSubTheme::QuickTutorial;
}

// Starts from the first section with only the left swipe allowed, whatever an earlier attempt had
// unlocked.
void csDrossel::BeginTutorial() {
    Analytics::LogEvent("Tutorial_Begin");
    GameData::CurrentSubTheme = enCellSubTheme::QuickTutorial;
    GameData::tutorialSection = 0;
    m_GamePlayer->canSwipeLeft = true;
    m_GamePlayer->canSwipeRight = false;
    m_GamePlayer->canJump = false;
    m_GamePlayer->canSlide = false;
}

void csDrossel::InitialSetUp(TandrilRunEnvironment& start) {
    if (TestRun::IsInTestingMode) {
        // Comes after BeginTutorial, so the tested sub-theme wins even when the tutorial is not
        // done.
        GameData::CurrentSubTheme = TestRun::testSubTheme;
    }
    CreateCells(UnlessTesting(start));
    CreateInitialObstacles();
    CreatePowerups();
}

void csDrossel::CreateCells(TandrilRunEnvironment& start) {
    // ResetWorld leaves a track behind. A second home cell after it would break the chain. The hero never ran
    // on it, so its enemies go first, or they would count as missed.
    EnemyManager::Manager->HideAllEnemies();
    DestroyAllCells();
    // The environment and theme are in place before the first cell is built.
    UseEnvironment(start);
    GameData::CurrentTheme = start.theme;
    ZOZEnvironmentManager::Instance().LoadEnvironment(start.theme);
    // The home cell starts the chain, so it has no cell before it. It must be in the list before
    // CreateNewCellsIfNeeded extends the track.
    m_cells.push_back(std::make_shared<stCell>(kZero, enCellDir::North, enCellType::Home, nullptr));
    CreateNewCellsIfNeeded(true);
}

void csDrossel::UseEnvironment(TandrilRunEnvironment& next) {
    // Keeps pointers into the environment instead of a copy, so it must stay alive for as long as
    // it is in use.
    environment = &next;
    Obstacles = &next.obstaclePack;
    skyPlane->SetMaterial(next.skybox);
}

void csDrossel::CreatePlayer() {
    if (GameData::aiChase) {
        aiChase->CreatePlayer();
    }
    m_GamePlayer->CreatePlayer();
    // The shield hangs under the hero's object, so CreatePlayer has to come first. It starts
    // hidden.
    equippedShield = Instantiate(shieldEquip, m_GamePlayer->GetPlayerObject());
    equippedShield->SetLocalPosition({0.0f, 0.5f, 0.0f});
    equippedShield->SetEulerAngles({0.0f, 180.0f, 0.0f});
    equippedShield->SetActive(false);
}

// With fromRoutine the model is built one frame later, otherwise before this returns.
void csDrossel::CreateCharacter(bool fromRoutine, bool fromMenu) {
    if (fromRoutine) {
        StartRoutine(CreateChar(fromMenu));
    } else {
        m_GamePlayer->CreateCharacterModel(fromMenu);
    }
}

Routine csDrossel::CreateChar(bool fromMenu) {
    co_await NextFrame{};
    m_GamePlayer->CreateCharacterModel(fromMenu);
}

// Canvas height over screen height. A canvas 1920 high on a screen of 2400 gives 0.8, so
// BannerHeight turns a banner of 150 into 120.
float csDrossel::BannerHeightMultiplier() {
    return Instance->UICanvas->Rectangle().Size().y / static_cast<float>(Screen::Height());
}

float csDrossel::BannerHeight() {
    return BannerHeightMultiplier() * PluginInterface::AdsInstance().Banner.GetBannerHeight();
}

// Makes the hub on first use and then keeps it; runs only hide and show it.
SceneObject& csDrossel::GetHub() {
    if (!hub) {
        hub = Instantiate(hubTile);
    }
    return *hub;
}

SceneObject& csDrossel::GetFreeKaboom() {
    const auto found = std::ranges::find_if(kabooms, [](const auto& kaboom) { return !kaboom->ActiveInHierarchy(); });
    // When every one is busy, the first is taken again in the middle of its effect. An empty list
    // throws.
    return found != kabooms.end() ? **found : *kabooms.at(0);
}

SceneObject* csDrossel::CheckIfCollides(Vec3 point) const {
    // One physics query rules out the common case before the cells are searched. The box may also
    // touch something that is no obstacle, so the search can still end in null.
    if (!Physics::CheckBox(point, halfBoxExtents)) {
        return nullptr;
    }
    for (const CellPtr& cell : m_cells) {
        if (SceneObject* hit = cell->CheckIfCollideWithAnObstacle(point)) {
            return hit;
        }
    }
    return nullptr;
}

void csDrossel::StopObstacleSounds() {
    std::ranges::for_each(m_cells, &stCell::StopSounds);
}

void csDrossel::StopObstacleMovement() {
    std::ranges::for_each(m_cells, &stCell::StopMovement);
}

void csDrossel::MuteObstacles(bool mute) {
    for (const CellPtr& cell : m_cells) {
        cell->Mute(mute);
    }
}

void csDrossel::PauseObstacleAudio(bool paused) {
    for (const CellPtr& cell : m_cells) {
        cell->Pause(paused);
    }
}

// Moves and turns the camera over the given time without touching its field of view. It needs
// mainCamera, which OnFirstFrame sets.
void csDrossel::ApplyCameraTransform(const CutsceneCameraTransform& preset, float time) {
    Tween::MoveTo(mainCamera->Object(), preset.CamPosition, time, Ease::Out);
    Tween::RotateTo(mainCamera->Object(), Euler(preset.CamRotation), time, Ease::Out);
}

void csDrossel::ApplyInstantCameraTransform(const CutsceneCameraTransform& preset, bool useRoutine) {
    if (useRoutine) {
        // The routine takes position and rotation by value, so the preset need not outlive this
        // call.
        StartRoutine(LateCameraMove(preset.CamPosition, preset.CamRotation));
        return;
    }
    mainCamera->Object().SetPosition(preset.CamPosition);
    mainCamera->Object().SetEulerAngles(preset.CamRotation);
    mainCamera->fieldOfView = preset.CamFOV;
}

Routine csDrossel::LateCameraMove(Vec3 position, Vec3 euler) {
    // The routine may be started before OnFirstFrame has found the camera.
    if (!mainCamera) {
        mainCamera = Camera::Main();
    }
    // Waiting a frame lets this pose replace one that other code sets during the current frame.
    co_await NextFrame{};
    mainCamera->Object().SetPosition(position);
    mainCamera->Object().SetEulerAngles(euler);
}

}  // namespace tandril
