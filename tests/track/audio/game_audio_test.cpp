/*
 * Plays the game's sounds into the loopback output, then checks which clips are running and what
 * can be heard. The tests call the static functions of GameAudioController or the pool itself,
 * Listen runs the frames and records the mix, and Playing reads the pool's sources. Stored mute
 * settings and the coin climb carry over from call to call within a test, so the order of its
 * steps matters.
 */
#include "track/audio/game_audio.h"

#include <gmock/gmock.h>

#include "content/sound_table.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_graph.h"
#include "foundation/preferences/secure_values.h"
#include "player/player_state.h"
#include "support/listening.h"
#include "track/audio/audio_manager.h"
#include "track/world/game_data.h"
#include "track/world/run_controller.h"

namespace tandril {
namespace {

using namespace testing;
using Sounds = GameAudioController;

/// The game's real sound table, beside a run controller that does nothing but name the camera.
class GameAudioTest : public Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Audio::Open(Audio::Output::Loopback));
        GameData::OptionSoundVolume = 1;
        SceneGraph::Get().Build([this] {
            auto& controller = SceneObject::Create("Controller").Add<csDrossel>();
            controller.SetEnabled(false);
            controller.mainCamera = SceneObject::Create("Camera").Add<Camera>();
            table = content::AddSound(controller.mainCamera->Object());
        });
        pool = AudioManager::Manager;
    }
    void TearDown() override { Application::Shutdown(); }

    /// The names of the clips on the pool's busy sources.
    std::vector<std::string> Playing() const {
        std::vector<std::string> names;
        for (const AudioSource* source : pool->Object().GetAllInChildren<AudioSource>()) {
            // The literal's size counts its closing null, 7 in all, so "sounds/lasers" becomes
            // "lasers". A clip with a name shorter than that, such as one made by Tone, would make
            // substr throw.
            if (source->IsPlaying()) names.push_back(source->Clip()->Name().substr(std::size("sounds")));
        }
        return names;
    }

    Ref<GameAudioController> table;
    Ref<AudioManager> pool;
};

TEST_F(GameAudioTest, TheEleventhEffectIsDroppedAndTenOverTheMusicDoNotClip) {
    Sounds::PlayJump();
    EXPECT_THAT(Playing(), IsEmpty()) << "there is no pool before the first frame";
    // Listen(0) records nothing but still runs its two lead-in frames, the first of this test.
    Listen(0);
    Sounds::PlayMainMusic();
    Listen(26);

    for (int i = 0; i < 10; ++i) pool->PlaySound(table->SmashThroughExplosionSFX);
    // The ten explosions hold the sources, so this one finds none and is not queued for later.
    Sounds::PlayLasers();
    EXPECT_THAT(Playing(), AllOf(SizeIs(10), Each("explosion")));
    // A peak of 1 is full scale. The two seconds also let the explosions end, which frees a source
    // for the next lasers.
    EXPECT_LE(Listen(2).Peak(), 1);
    Sounds::PlayLasers();
    EXPECT_THAT(Playing(), ElementsAre("lasers"));
}

TEST_F(GameAudioTest, ALoopKeepsOneSourceWhichDoesNotLoopAfterwards) {
    Listen(0);
    Sounds::PlayGameOverTimer();
    Listen(3);
    Sounds::PlayGameOverTimer();
    EXPECT_THAT(Playing(), ElementsAre("revive_timer"));
    Sounds::StopGameOverTimer();
    // If the loop setting stayed on the source that the timer gave up, a sound played on it would
    // still be heard after a second.
    Sounds::PlayMenuBack();
    Listen(1);
    EXPECT_TRUE(Listen(0.5f).IsSilent());
}

TEST_F(GameAudioTest, QuickCoinsClimbFourteenSemitonesAndAGapStartsOver) {
    // A tone of known pitch lets the climb be measured: 400 Hz is 0 semitones, 800 Hz would be 12.
    table->MoneyChings = {Tone(400, 0.3f)};
    Listen(1);
    const auto pickUpCoin = [](float thenWait) {
        Sounds::PlayCoin(true);
        const float hertz = Listen(0.1f).Hertz();
        Listen(thenWait);
        return 12 * std::log2(hertz / 400);
    };
    // The coins are 0.54 s apart, counting the two extra frames of each Listen, and the last two
    // both sit at 14. Hertz counts whole waves, so over 0.1 s it is good to 10 Hz, which at 400 Hz
    // is 0.43 semitones and just inside the tolerance.
    for (int coin = 0; coin < 16; ++coin) EXPECT_NEAR(pickUpCoin(0.4f), std::min(coin, 14), 0.45f);
    // Stretches the gap to 0.96 s, enough for the climb to begin again.
    Listen(0.4f);
    EXPECT_NEAR(pickUpCoin(0), 0, 0.45f);
}

TEST_F(GameAudioTest, PausedEffectsKeepTheirSourcesUntilResumed) {
    Listen(0);
    Sounds::PlayLasers();
    pool->PauseAll();
    // Must take another source: had it taken the paused one, the lasers could not come back below.
    Sounds::PlayMenuForward();
    EXPECT_THAT(Playing(), ElementsAre("menu_forward"));
    Listen(3);
    pool->ResumeAll();
    EXPECT_THAT(Playing(), ElementsAre("lasers"));

    pool->PauseAll();
    // Stopping also drops what is paused, so there is nothing left to resume.
    pool->StopAll();
    pool->ResumeAll();
    EXPECT_TRUE(Listen(0.2f).IsSilent());
}

TEST_F(GameAudioTest, MuteSettingsAreLoadedHeardAndSaved) {
    // Stored before the first frame, so that the frames of the next line find it.
    SecureValues::SetBool("SoundMuted", true);
    Listen(0);
    // The fallback is true, so false can only come from a stored value.
    EXPECT_FALSE(SecureValues::GetBool("MusicMuted", true));
    // A loop, a coin and a one-shot, since the mute has to reach all three.
    Sounds::PlayGameOverTimer();
    Sounds::PlayCoin(true);
    pool->PlaySoundOneShot(table->SmashThroughExplosionSFX);
    EXPECT_TRUE(Listen(0.2f).IsSilent());

    Sounds::PlayMainMusic();
    EXPECT_FALSE(Listen(0.2f).IsSilent());
    pool->MuteMusic(true);
    // Neither resuming nor setting the volume may undo the mute.
    Sounds::ResumeMusic();
    Sounds::SetVolume(1);
    EXPECT_TRUE(Listen(0.2f).IsSilent());
    EXPECT_TRUE(SecureValues::GetBool("MusicMuted"));

    pool->MuteSFX(false);
    EXPECT_FALSE(SecureValues::GetBool("SoundMuted", true));
    pool->PauseSoundForVideo();
    EXPECT_TRUE(Listen(0.5f).IsSilent());
    pool->RestoreSound();
    // The music is still muted, so what returns is the effects started earlier.
    EXPECT_FALSE(Listen(0.5f).IsSilent());
}

TEST_F(GameAudioTest, TheMusicRestartsWithEachRunAndGivesWayToTheDeathJingle) {
    const AudioSource& music = *AudioManager::MusicSource();
    Sounds::PlayMainMusic();
    Listen(1);
    Sounds::PlayMainMusic();
    // No frame has run since the call, so the restart takes effect at once.
    EXPECT_EQ(music.Position(), 0);

    Sounds::PauseMusic();
    EXPECT_TRUE(Listen(0.2f).IsSilent());
    Sounds::PlayDeathMusic();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_THAT(Playing(), ElementsAre("death_jingle"));
}

TEST_F(GameAudioTest, TheGrindLoopPlaysOnlyOnARail) {
    Listen(0);
    // Each entry breaks the grind in one way: off the ground, or on it in another state.
    const std::pair<bool, PlayerState> waysOff[] = {
        {false, PlayerState::Grinding}, {true, PlayerState::Running}, {true, PlayerState::Dead}};
    for (const auto& [onGround, state] : waysOff) {
        for (int frame = 0; frame < 8; ++frame) {
            // Asked for again and again, as in a run, yet the loop must stay on a single source.
            Sounds::PlayRiding(true, PlayerState::Grinding);
            Listen(0.2f);
        }
        EXPECT_THAT(Playing(), ElementsAre(StartsWith("grind")));
        Sounds::PlayRiding(onGround, state);
        EXPECT_THAT(Playing(), IsEmpty());
    }
}

TEST_F(GameAudioTest, EventsWithAChoicePlayTheRightClip) {
    using HitSound = HLObstacleDefinition::HitSound;
    Listen(0);
    // With no clips to choose from, PlaySlide has to stay quiet.
    table->Slides.clear();
    // The values sit on both sides of each limit: 0.99 lands plainly and 1 skids, while chest 3
    // plays the fourth clip and chest 4 has none.
    const std::pair<void (*)(), std::string> events[] = {
        {[] { Sounds::PlayLand(0.99f); }, "land"},
        {[] { Sounds::PlayLand(1); }, "skid_land"},
        {[] { Sounds::PlayChestOpening(3); }, "chest_4"},
        {[] { Sounds::PlayChestOpening(4); }, ""},
        {[] { Sounds::PlayObstacleHit(HitSound::HIT_WOOD); }, "hit_wood"},
        {[] { Sounds::PlayObstacleHit(HitSound(4)); }, ""},
        {Sounds::PlayCountdown, "countdown_step"},
        {Sounds::PlayCountdownGo, "countdown_go"},
        {Sounds::PlaySlide, ""},
    };
    for (const auto& [event, clip] : events) {
        pool->StopAll();
        event();
        // The count is needed beside the name check, since Each passes on an empty list and every
        // name starts with "".
        EXPECT_EQ(Playing().size(), clip.empty() ? 0u : 1u) << clip;
        EXPECT_THAT(Playing(), Each(StartsWith(clip)));
    }

    // The static functions can be called after the table has gone, and must then not throw.
    DestroyNow(&table->Object());
    EXPECT_NO_THROW(Sounds::PlayMenuForward());
}

}  // namespace
}  // namespace tandril
