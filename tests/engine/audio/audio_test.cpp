/*
 * Checks what is heard by recording the mix instead of playing it. Most tests open the loopback
 * output, start a sound through a source or the mixer, and let Listen move time on and return the
 * recording, whose pitch, peak or silence is then compared. Since the sound moves on with each
 * Listen, the lengths within a test add up and their order matters. The last two tests do without
 * the loopback: one keeps time with no device, the other loads and decodes clips.
 */
#include "engine/audio/audio.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/storage/files.h"
#include "support/listening.h"
#include "support/temp_folder.h"

namespace tandril {
namespace {

/// The clip as a mono 16-bit WAV file.
std::string EncodeWav(const AudioClip& clip) {
    // Writes a number with its lowest byte first, as WAV wants: 16 in four bytes becomes 10 00 00
    // 00 in hex.
    const auto field = [](std::uint32_t value, int bytes) {
        std::string text;
        for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i) & 0xff);
        return text;
    };
    const auto rate = static_cast<std::uint32_t>(clip.SampleRate());
    const auto size = static_cast<std::uint32_t>(clip.Samples().size_bytes());
    // The RIFF size counts all that follows it: 36 bytes of header and then the samples. With one
    // channel of 16 bits, a frame is 2 bytes and a second is 2 * rate.
    return "RIFF" + field(36 + size, 4) + "WAVEfmt " + field(16, 4) + field(1, 2) + field(1, 2) + field(rate, 4) +
           field(2 * rate, 4) + field(2, 2) + field(16, 2) + "data" + field(size, 4) +
           std::string(reinterpret_cast<const char*>(clip.Samples().data()), size);
}

/// The clip written to a WAV file in the folder, and opened from there.
AudioClipPtr Streamed(const AudioClip& clip, const TempFolder& folder) {
    Files::WriteAtomically(folder.Path() / "tone.wav", EncodeWav(clip));
    return AudioClip::Open("long tone", folder.Path() / "tone.wav");
}

/// Whether every tenth of a second of it is heard.
bool IsUnbroken(const Recording& recording) {
    // The recording interleaves left and right, so a tenth of a second holds twice as many values
    // as frames.
    constexpr std::size_t kTenth = 2 * Audio::kLoopbackRate / 10;
    // A remainder shorter than a tenth is not looked at, so a recording shorter than that passes
    // unheard.
    for (std::size_t at = 0; at + kTenth <= recording.stereo.size(); at += kTenth) {
        const Recording part{{recording.stereo.begin() + at, recording.stereo.begin() + at + kTenth}};
        if (part.Peak() < 0.05f) return false;
    }
    return true;
}

// The speaker and its source are members, so they are made before SetUp opens the output. The
// shutdown after each test keeps its sounds out of the next one.
class AudioTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Audio::Open(Audio::Output::Loopback)); }
    void TearDown() override { Application::Shutdown(); }

    SceneObject& object = SceneObject::Create("Speaker");
    AudioSource& source = object.Add<AudioSource>();
};

TEST_F(AudioTest, PitchVolumeAndMuteAreHeard) {
    source.SetClip(Tone(440, 1));
    source.SetLoop(true);
    source.Play();
    const Recording plain = Listen(1.5f);
    EXPECT_NEAR(plain.Hertz(), 440, 2);

    source.SetPitch(1.5f);
    source.SetVolume(0.5f);
    const Recording changed = Listen(1);
    // Pitch scales the frequency: 440 * 1.5 = 660.
    EXPECT_NEAR(changed.Hertz(), 660, 2);
    EXPECT_NEAR(changed.Peak() / plain.Peak(), 0.5f, 0.03f);

    source.SetMute(true);
    EXPECT_TRUE(Listen(0.1f).IsSilent());
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, PauseAndSuspensionHoldTheSoundWhereItIs) {
    source.SetClip(Tone(440, 1));
    source.Play();
    Listen(0.5f);

    source.Pause();
    EXPECT_TRUE(Listen(2).IsSilent());
    // Play after Pause must go on from 0.5 s. Had it started over, the clip would still be playing
    // after the 0.5 s heard below.
    source.Play();
    Application::Suspend();
    EXPECT_TRUE(Listen(2).IsSilent());
    Application::Resume();

    EXPECT_NEAR(Listen(0.4f).Hertz(), 440, 5);
    Listen(0.1f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(Listen(0.1f).IsSilent());
}

TEST_F(AudioTest, OneShotsOverlapAndEndWithTheirObject) {
    const AudioClipPtr tone = Tone(500, 2);
    source.PlayOneShot(tone, 0.5f);
    const float one = Listen(0.2f).Peak();
    source.PlayOneShot(tone, 0.5f);
    // The second shot starts 0.2 s after the first, which is 100 whole turns at 500 Hz, so the two
    // waves are in step and their peaks add up to double.
    EXPECT_NEAR(Listen(0.2f).Peak() / one, 2, 0.05f);
    EXPECT_FALSE(source.IsPlaying());

    DestroyNow(&object);
    EXPECT_TRUE(Listen(0.1f).IsSilent());
}

TEST_F(AudioTest, ASoundInTheWorldComesFromItsSideAndStartsWhenShown) {
    SceneObject::Create("Ears").Add<AudioListener>();
    object.SetActive(false);
    source.PlaceInWorld(40);
    source.SetClip(Tone(440, 1));
    source.SetLoop(true);
    source.Play();
    // Play on a hidden object is remembered: nothing plays yet, but the sound is heard below once
    // the object is active, without a second Play.
    EXPECT_FALSE(source.IsPlaying());

    object.SetPosition({6, 0, 2});
    object.SetActive(true);
    const Recording near = Listen(0.1f);
    EXPECT_GT(near.Peak(1), 2 * near.Peak(0));

    object.SetPosition({0, 0, 25});
    const Recording far = Listen(0.1f);
    EXPECT_FALSE(far.IsSilent());
    EXPECT_LT(far.Peak(), near.Peak() / 2);
    // One unit beyond the range of 40 given to PlaceInWorld, where nothing may be left to hear.
    object.SetPosition({0, 0, 41});
    EXPECT_TRUE(Listen(0.1f).IsSilent());
}

TEST_F(AudioTest, ALongSoundStreamsFromItsFileAndLoopsWithoutAGap) {
    // 440 whole turns a second, so that the loop's seam is smooth.
    const AudioClipPtr tone = Tone(440, 13);
    const TempFolder folder;
    const AudioClipPtr streamed = Streamed(*tone, folder);
    ASSERT_TRUE(streamed && streamed->IsStreamed());
    EXPECT_TRUE(streamed->Samples().empty());
    EXPECT_FLOAT_EQ(streamed->Length(), tone->Length());
    std::vector<std::int16_t> tail(100);
    // Asks for 100 frames where 40 are left, so the read comes back short instead of wrapping to
    // the start.
    EXPECT_EQ(streamed->Read(tone->FrameCount() - 40, tail), 40);
    EXPECT_TRUE(std::ranges::equal(std::span(tail).first(40), tone->Samples().last(40)));

    source.SetClip(streamed);
    source.SetLoop(true);
    source.Play();
    // Longer than the 13 s clip, so the recording crosses the seam once and ends 2 s into the
    // second round.
    const Recording looped = Listen(15);
    EXPECT_TRUE(IsUnbroken(looped));
    EXPECT_NEAR(looped.Hertz(), 440, 2);

    source.SetLoop(false);
    // Play on a sounding source starts it over. Going on from 2 s would leave 11 s, too few for
    // the 12.5 s checked next.
    source.Play();
    EXPECT_TRUE(IsUnbroken(Listen(12.5f)));
    Listen(1);
    EXPECT_TRUE(Listen(0.5f).IsSilent());
    EXPECT_FALSE(source.IsPlaying());
}

// The speakers play on while the game is held up, so a stream can run through all that it queued; at this pitch one
// step of the loopback mix does the same. Pausing a voice that has stopped so changes nothing in the device.
TEST_F(AudioTest, AStreamThatRanDryStaysPausedUntilItIsResumed) {
    const TempFolder folder;
    const Mixer::VoiceId voice = Mixer::Start(Streamed(*Tone(440, 13), folder), {.pitch = 200, .loop = true});
    // At pitch 200 this step uses up 0.02 * 200 = 4 s of sound, more than the stream had queued.
    const std::vector<float> held = Audio::Render(0.02f);
    const Recording tail{{held.end() - 200, held.end()}};
    // Without a dry queue the rest would test an ordinary pause, so the test stops here.
    ASSERT_TRUE(tail.IsSilent()) << "the queue lasted out the step";

    Mixer::SetPaused(voice, true);
    // Adjusting a paused voice must not set it going again. No pitch is named, so that field takes
    // its default in place of 200.
    Mixer::Adjust(voice, {.loop = true});
    EXPECT_TRUE(Listen(0.5f).IsSilent());
    Mixer::SetPaused(voice, false);
    EXPECT_TRUE(IsUnbroken(Listen(0.5f)));
}

TEST(AudioWithoutDevice, SourcesStillKeepTimeWhateverTheTimeScale) {
    // Has to be set before Open, so that OpenAL finds no driver to play through.
    setenv("ALSOFT_DRIVERS", "none", 1);
    EXPECT_FALSE(Audio::Open(Audio::Output::Speakers));
    EXPECT_THROW(Audio::Render(1), std::logic_error);

    auto& source = SceneObject::Create("Speaker").Add<AudioSource>();
    source.SetClip(Tone(440, 1));
    source.SetPitch(2);
    source.Play();
    Time::SetScale(0);
    // At pitch 2 the one-second clip lasts 0.5 s. Six frames make 0.48 s and the seventh 0.56 s,
    // and a time scale of 0 must not hold that back.
    for (int frame = 0; frame < 6; ++frame) Application::Frame(0.08f);
    EXPECT_TRUE(source.IsPlaying());
    Application::Frame(0.08f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioClipTest, LoadsPackagedSoundsAndRefusesDamagedOnes) {
    const AudioClipPtr music = AudioClip::Load("sounds/main_music");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->Channels(), 2);
    EXPECT_TRUE(music->IsStreamed());
    EXPECT_EQ(AudioClip::Load("sounds/main_music"), music);
    EXPECT_FALSE(AudioClip::Load("sounds/unknown"));

    const std::string wav = Files::Read(Resources::Folder() / "sounds/coin.wav").value();
    EXPECT_TRUE(AudioClip::DecodeWav("whole", wav));
    // In a plain WAV file these cuts fall before the RIFF header is whole, inside the format
    // chunk, right after the 44-byte header and within the samples.
    for (std::size_t length : {0, 11, 30, 44, 100}) EXPECT_FALSE(AudioClip::DecodeWav("cut", wav.substr(0, length)));
    // 12 bytes of RIFF header, 8 of chunk header and 2 of format tag come before the channel
    // count.
    constexpr std::size_t kChannelsField = 22;
    EXPECT_FALSE(AudioClip::DecodeWav("no channels", std::string(wav).replace(kChannelsField, 1, 1, '\0')));
}

}  // namespace
}  // namespace tandril
