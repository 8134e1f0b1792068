/*
 * Plays the real game with its audio going to a loopback output and measures what comes out. Each
 * test opens that output, launches, writes a returning player's save and drives the menus by
 * script into a run. The peaks of the rendered sound then show whether the mix is too quiet, too
 * loud or, when muted, truly silent.
 */
#include "support/game_fixture.h"
#include "support/listening.h"
#include "support/saves.h"
#include "track/audio/audio_manager.h"
#include "track/audio/game_audio.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

using SoundtrackTest = GameTest;

TEST_F(SoundtrackTest, AMinuteOfPlayNeitherClipsNorFallsSilent) {
    ASSERT_TRUE(Audio::Open(Audio::Output::Loopback));
    Launch();
    WriteReturningPlayer();
    Run("until MenuMain2 20\nwait 1");
    EXPECT_FALSE(Recording{Audio::Render(1)}.IsSilent());
    Run("press TapToPlay\nuntil MenuPlay 10\nautopilot on");

    float loudest = 0;
    // 120 windows of 30 frames, each rendering 1/60 s, make up the minute.
    for (int halfSecond = 0; halfSecond < 120; ++halfSecond) {
        float peak = 0;
        for (int frame = 0; frame < 30; ++frame) {
            driver->Frame();
            // Sound is rendered after each single frame, so effects are heard close to the moment
            // the game starts them.
            peak = std::max(peak, Recording{Audio::Render(1.0f / 60)}.Peak());
        }
        // Each half second needs a peak of its own, so one loud moment cannot hide a later
        // silence. The division is whole: window 7 reports 3 s.
        ASSERT_GT(peak, 0.03f) << "at " << halfSecond / 2 << " s";
        loudest = std::max(loudest, peak);
    }
    // The sound of a run that had ended early would prove nothing about a minute of play.
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    EXPECT_LT(loudest, 0.95f) << "ordinary play should not need the output limiter";
}

// A crash beside a bus as a coin, a jump, a laser and a ninja's death land on the same frame.
TEST_F(SoundtrackTest, TenEffectsAtOnceOverTheMusicDoNotClip) {
    ASSERT_TRUE(Audio::Open(Audio::Output::Loopback));
    Launch();
    WriteReturningPlayer();
    Run("until MenuMain2 20\npress TapToPlay\nuntil MenuPlay 10\nwait 3");
    const GameAudioController& table = *GameAudioController::Instance;
    // All ten are started before anything more is rendered, so their beginnings pile up in the
    // same stretch of sound.
    for (const AudioClipPtr& clip :
         {table.HitSounds[0], table.BusHits[0], table.DefaultHits[0], table.SmashThroughExplosionSFX, table.EnemyDeath,
          table.Lasers, table.Jumps[0], table.Lands[0], table.MoneyChings[0], table.PowerupPickup}) {
        AudioManager::Manager->PlaySound(clip);
    }
    const float peak = Listen(1).Peak();
    EXPECT_GT(peak, 0.03f);
    EXPECT_LT(peak, 0.95f) << "the output limiter would have to step in";
}

TEST_F(SoundtrackTest, AGameThatWasMutedStaysSilentFromLaunchIntoARun) {
    ASSERT_TRUE(Audio::Open(Audio::Output::Loopback));
    Launch();
    WriteReturningPlayer();
    // The flags are set after the save is written and before the menu comes up, so the menu's
    // music has to respect them as well.
    PlayerData::SetBoolSecure("MusicMuted", true);
    PlayerData::SetBoolSecure("SoundMuted", true);
    Run("until MenuMain2 20");
    EXPECT_TRUE(Recording{Audio::Render(0.5f)}.IsSilent());
    Run("wait 1\npress TapToPlay\nuntil MenuPlay 10");
    EXPECT_TRUE(Listen(15).IsSilent());
}

}  // namespace
}  // namespace tandril
