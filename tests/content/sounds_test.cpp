/*
 * Checks the sound files on disk against the table that the game plays them from. BakedSounds
 * loads each file in the folder, and the tests compare those clips with the fields that AddSound
 * fills, by reference count and by pointer. The samples themselves are then judged for loudness,
 * for duplicates and for clicks, with one rule for loops and another for sounds that play once.
 */
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "content/sound_table.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "track/audio/game_audio.h"

namespace tandril {
namespace {

std::vector<AudioClipPtr> BakedSounds() {
    std::vector<AudioClipPtr> clips;
    for (const auto& file : std::filesystem::directory_iterator(Resources::Folder() / "sounds")) {
        clips.push_back(AudioClip::Load("sounds/" + file.path().stem().string()));
    }
    return clips;
}

std::vector<std::int16_t> AllSamples(const AudioClip& clip) {
    // Read counts in frames but fills single samples, so the buffer needs frames times channels:
    // 1000 stereo frames take 2000 samples.
    std::vector<std::int16_t> samples(clip.FrameCount() * clip.Channels());
    EXPECT_EQ(clip.Read(0, samples), clip.FrameCount());
    return samples;
}

/// The largest step between two samples of the first channel, within a few frames either side of the loop's seam.
int LargestStepBesideSeam(const AudioClip& clip, std::span<const std::int16_t> samples) {
    // The end is the first channel's sample in the last frame. With 1000 stereo frames that is
    // index 1998.
    const std::size_t stride = clip.Channels(), end = samples.size() - stride;
    int largest = 0;
    // This looks at 200 steps from each end, so a clip needs at least 201 frames to stay within
    // the samples.
    for (std::size_t i = 0; i < 200 * stride; i += stride) {
        largest = std::max({largest, std::abs(samples[i + stride] - samples[i]),
                            std::abs(samples[end - i] - samples[end - i - stride])});
    }
    return largest;
}

// After the subtraction, 0 means that no field uses the file and 2 that two fields share it. The
// loop takes each clip by reference because a copy would raise the count.
TEST(SoundsTest, EachBakedSoundFillsOneFieldOfTheTable) {
    content::AddSound(SceneObject::Create("Camera"));
    EXPECT_EQ(Log::ErrorCount(), 0);
    // The cache and this list hold a clip too.
    for (const AudioClipPtr& clip : BakedSounds()) EXPECT_EQ(clip.use_count() - 2, 1) << clip->Name();
}

TEST(SoundsTest, AllAreAudibleDistinctAndFreeOfClicks) {
    const GameAudioController& table = content::AddSound(SceneObject::Create("Camera"));
    // Membership goes by pointer, so it depends on the cache handing out the same clip here and in
    // BakedSounds.
    std::set loops{table.MainMusic,     table.AmbientNoise, table.GemMachineHum, table.GameOverTimer, table.RideNormal,
                   table.RideFreewheel, table.RidePower,    table.Flying,        table.WoodRamp};
    for (const auto* group : {&table.Grinds, &table.BusMovings, &table.BusStationarys})
        loops.insert(group->begin(), group->end());
    EXPECT_GE(table.MainMusic->Length(), 30);

    std::set<std::vector<std::int16_t>> heard;
    for (const AudioClipPtr& clip : BakedSounds()) {
        SCOPED_TRACE(clip->Name());
        const std::vector<std::int16_t> samples = AllSamples(*clip);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_GT(highest - lowest, 4000);
        // Negating a sample widens it to int, so even -32768 does not overflow. The limit is half
        // of full scale.
        EXPECT_LE(std::max<int>(highest, -lowest), 16384);
        EXPECT_TRUE(heard.emplace(samples.begin(), samples.end()).second);

        if (loops.contains(clip)) {
            // A loop jumps from its last frame to its first. That jump may be no larger than the
            // steps the wave takes nearby anyway.
            EXPECT_LE(std::abs(samples.front() - samples[samples.size() - clip->Channels()]),
                      LargestStepBesideSeam(*clip, samples));
        } else {
            // A sound that plays once must be short, and must start and end close to zero, where a
            // sudden step would click.
            EXPECT_LT(clip->Length(), 3);
            EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), 30);
        }
    }
}

}  // namespace
}  // namespace tandril
