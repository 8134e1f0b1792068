#include "engine/audio/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace tandril::Mixer {
namespace {

constexpr std::size_t kVoiceCount = 96;
/// Clips are made with room to spare, so the mix is raised; the output limiter catches the rare pile-up.
constexpr float kMasterGain = 1.6f;
/// Where the speakers of a stereo pair stand, either side of straight ahead.
constexpr float kFullPanRadians = 0.52f;
/// A streamed clip keeps this many pieces queued, each this long: enough to ride out a slow frame or a load.
constexpr std::size_t kPieceCount = 4;
constexpr int kPiecesPerSecond = 3;
/// The loopback output mixes in steps of this many frames, so that streams are topped up between them.
constexpr std::size_t kRenderStep = 1024;

struct Voice {
    ALuint source = 0;
    VoiceId id = 0;
    VoiceSettings settings;
    /// Held by the game. A stream that ran dry meanwhile is stopped, not paused, and must wait for the game to go on.
    bool paused = false;

    /// For a clip that streams: the buffers it queues in turn, where reading goes on, and whether all was read.
    AudioClipPtr stream;
    std::array<ALuint, kPieceCount> pieces{};
    std::size_t nextFrame = 0;
    bool drained = false;
};

struct Device {
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    bool suspended = false;
    std::array<Voice, kVoiceCount> voices;
    std::map<AudioClipPtr, ALuint> buffers;
};

Device device;
VoiceId lastId = 0;

ALCcontext* CreateContext() {
    // The format is for the loopback output, which has no hardware to choose one.
    const ALCint speakers[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    const ALCint loopback[] = {ALC_OUTPUT_LIMITER_SOFT,
                               ALC_TRUE,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               Audio::kLoopbackRate,
                               0};
    return alcCreateContext(device.handle, device.loopback ? loopback : speakers);
}

ALuint BufferOf(const AudioClipPtr& clip) {
    ALuint& buffer = device.buffers[clip];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip->Samples().data(),
                     static_cast<ALsizei>(clip->Samples().size_bytes()), clip->SampleRate());
    }
    return buffer;
}

ALint StateOf(const Voice& voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    return state;
}

/// A stream that ran dry, because the game was held up, is stopped but not over.
bool IsFree(const Voice& voice) {
    return voice.id == 0 || (StateOf(voice) == AL_STOPPED && (!voice.stream || voice.drained));
}

/// Reads the next stretch of the voice's stream into a buffer, round again when it loops. False when nothing is left.
bool FillPiece(Voice& voice, ALuint buffer) {
    static std::vector<std::int16_t> piece;
    const AudioClip& clip = *voice.stream;
    const auto channels = static_cast<std::size_t>(clip.Channels());
    const auto frames = static_cast<std::size_t>(clip.SampleRate() / kPiecesPerSecond);
    piece.resize(frames * channels);

    std::size_t filled = 0;
    while (filled < frames) {
        const std::size_t read = clip.Read(voice.nextFrame, std::span(piece).subspan(filled * channels));
        filled += read;
        voice.nextFrame += read;
        const bool atEnd = voice.nextFrame >= clip.FrameCount();
        if (atEnd && voice.settings.loop) voice.nextFrame = 0;
        if (read == 0 || (atEnd && !voice.settings.loop)) break;
    }
    if (filled == 0) {
        voice.drained = true;
        return false;
    }
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, piece.data(),
                 static_cast<ALsizei>(filled * channels * sizeof(std::int16_t)), clip.SampleRate());
    return true;
}

void TopUp(Voice& voice) {
    ALint played = 0;
    alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(voice.source, 1, &buffer);
        if (!voice.drained && FillPiece(voice, buffer)) alSourceQueueBuffers(voice.source, 1, &buffer);
    }
    ALint queued = 0;
    alGetSourcei(voice.source, AL_BUFFERS_QUEUED, &queued);
    if (queued > 0 && !voice.paused && StateOf(voice) == AL_STOPPED) alSourcePlay(voice.source);
}

void TopUpStreams() {
    for (Voice& voice : device.voices) {
        if (voice.id != 0 && voice.stream) TopUp(voice);
    }
}

Voice* Find(VoiceId id) {
    if (id == 0) return nullptr;
    const auto found = std::ranges::find(device.voices, id, &Voice::id);
    return found == device.voices.end() ? nullptr : &*found;
}

void Apply(Voice& voice, const VoiceSettings& settings) {
    voice.settings = settings;
    const float angle = settings.pan * kFullPanRadians;
    alSourcef(voice.source, AL_GAIN, settings.gain);
    alSourcef(voice.source, AL_PITCH, settings.pitch);
    // A stream loops by reading its file round again.
    alSourcei(voice.source, AL_LOOPING, settings.loop && !voice.stream);
    alSource3f(voice.source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
}

}  // namespace

bool Open(Audio::Output output) {
    Close();
    device.loopback = output == Audio::Output::Loopback;
    device.handle = device.loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (device.handle) device.context = CreateContext();
    if (!device.context) {
        Close();
        return false;
    }
    alcMakeContextCurrent(device.context);
    alListenerf(AL_GAIN, kMasterGain);
    for (Voice& voice : device.voices) {
        alGenSources(1, &voice.source);
        alGenBuffers(kPieceCount, voice.pieces.data());
    }
    return true;
}

void Close() {
    if (device.context) {
        for (const Voice& voice : device.voices) alDeleteSources(1, &voice.source);
        for (const Voice& voice : device.voices) alDeleteBuffers(kPieceCount, voice.pieces.data());
        for (const auto& [clip, buffer] : device.buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(device.context);
    }
    if (device.handle) alcCloseDevice(device.handle);
    device = {};
}

void SetSuspended(bool suspended) {
    device.suspended = suspended;
    if (!device.context || device.loopback) return;
    if (suspended) {
        alcDevicePauseSOFT(device.handle);
    } else {
        alcDeviceResumeSOFT(device.handle);
    }
}

bool Render(std::span<float> stereo) {
    if (!device.loopback) return false;
    if (device.suspended || stereo.empty()) {
        std::ranges::fill(stereo, 0.0f);
        return true;
    }
    for (std::size_t done = 0; done < stereo.size(); done += 2 * kRenderStep) {
        TopUpStreams();
        const std::size_t frames = std::min(kRenderStep, (stereo.size() - done) / 2);
        alcRenderSamplesSOFT(device.handle, stereo.data() + done, static_cast<ALCsizei>(frames));
    }
    return true;
}

void Update() {
    if (device.context) TopUpStreams();
}

VoiceId Start(const AudioClipPtr& clip, const VoiceSettings& settings) {
    if (!device.context) return 0;
    const auto voice = std::ranges::find_if(device.voices, IsFree);
    if (voice == device.voices.end()) return 0;
    alSourceStop(voice->source);
    voice->paused = false;
    voice->stream = clip->IsStreamed() ? clip : nullptr;
    alSourcei(voice->source, AL_BUFFER, voice->stream ? 0 : static_cast<ALint>(BufferOf(clip)));
    Apply(*voice, settings);
    if (voice->stream) {
        voice->nextFrame = 0;
        voice->drained = false;
        for (const ALuint piece : voice->pieces) {
            if (FillPiece(*voice, piece)) alSourceQueueBuffers(voice->source, 1, &piece);
        }
    }
    alSourcePlay(voice->source);
    return voice->id = ++lastId;
}

void Adjust(VoiceId id, const VoiceSettings& settings) {
    if (Voice* voice = Find(id); voice && voice->settings != settings) Apply(*voice, settings);
}

void SetPaused(VoiceId id, bool paused) {
    Voice* voice = Find(id);
    if (!voice) return;
    voice->paused = paused;
    if (paused) {
        alSourcePause(voice->source);
    } else if (StateOf(*voice) == AL_PAUSED) {
        alSourcePlay(voice->source);
    }
}

void Stop(VoiceId id) {
    if (Voice* voice = Find(id)) {
        alSourceStop(voice->source);
        voice->id = 0;
        voice->stream = nullptr;
    }
}

}  // namespace tandril::Mixer
