/*
 * Builds one sound in memory and writes it as a 16-bit WAV file. Add lays each rendered note into
 * the output channels and, before panning, into a single reverb feed. Finish then has to run once,
 * after the last Add and before WriteWav: it turns the feed into reverb, folds or trims the end
 * and sets the final loudness.
 */
#include "mix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>

namespace tandril::baker {
namespace {

// No sound peaks above -6 dB, which leaves the game's mixer room to stack them.
constexpr float kCeiling = 0.5f;
// The ear judges loudness over about this long.
constexpr double kLoudnessWindow = 0.1;
constexpr float kInaudible = 0.0006f;

void AddInto(Samples& target, const Samples& source, size_t start, double gain) {
    target.resize(std::max(target.size(), start + source.size()));
    for (size_t i = 0; i < source.size(); ++i) target[start + i] += static_cast<float>(gain) * source[i];
}

// Parallel damped echoes, then two all-pass stages that smear them. `spread` makes the two ears differ.
Samples Reverberate(const Samples& feed, double seconds, size_t spread) {
    Samples wet(feed.size() + ToSamples(seconds));
    for (size_t delay : {1123u, 1213u, 1307u, 1429u, 1523u, 1627u}) {
        Samples line(delay + spread);
        // An echo comes round about seconds * kSampleRate / delay times within the reverb time,
        // and this factor brings it down to a thousandth by then. With a delay worth 0.02 s and
        // 0.8 s of reverb that is 40 rounds at about 0.841 each.
        const auto feedback = static_cast<float>(std::pow(0.001, static_cast<double>(delay) / kSampleRate / seconds));
        float damped = 0;
        for (size_t i = 0, slot = 0; i < wet.size(); ++i, slot = slot + 1 == line.size() ? 0 : slot + 1) {
            wet[i] += line[slot] / 6;
            damped += 0.6f * (line[slot] - damped);
            line[slot] = (i < feed.size() ? feed[i] : 0) + damped * feedback;
        }
    }
    for (size_t delay : {557u, 229u}) {
        Samples line(delay + spread);
        for (size_t i = 0, slot = 0; i < wet.size(); ++i, slot = slot + 1 == line.size() ? 0 : slot + 1) {
            const float delayed = line[slot];
            // The new line value must be stored before wet[i] is overwritten, as it needs the
            // input. Both 0.6 factors have to match, or the stage would colour the sound instead
            // of only smearing it.
            line[slot] = wet[i] + 0.6f * delayed;
            wet[i] = delayed - 0.6f * line[slot];
        }
    }
    return wet;
}

void RemoveOffset(Samples& samples) {
    float offset = 0;
    for (float& sample : samples) {
        offset += 0.003f * (sample - offset);
        sample -= offset;
    }
}

// What rings past the end is folded onto the start, so the loop has no seam.
void WrapAround(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

double LoudestWindow(const Samples& samples) {
    const size_t window = ToSamples(kLoudnessWindow);
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // A running sum: each step adds the newest square and drops the one that leaves the
        // window.
        energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void PutLittleEndian(std::string& bytes, size_t value, int count) {
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Mix::Mix(RecipeLine& line) : channels_(line.Number("channels", 1) == 2 ? 2 : 1) {
    // A step is a sixteenth note: at tempo 150 a beat lasts 0.4 s and a step 0.1 s, which makes a
    // bar of 16 steps 1.6 s.
    stepSeconds_ = 15 / line.Number("tempo", 150);
    loopSeconds_ = line.Number("loop", line.Number("bars", 0) * 16 * stepSeconds_);
    loudness_ = std::pow(10, line.Number("level", -20) / 20);
    const std::vector<double> reverb = line.Numbers("reverb", {0, 0.8});
    reverbGain_ = reverb[0];
    reverbSeconds_ = reverb[1];
}

void Mix::Add(const Samples& samples, double at, double gain, double pan, double send) {
    const size_t start = ToSamples(at);
    // Equal power: the squares of cosine and sine add up to 1, so a sound keeps its loudness as it
    // moves. The centre gives each side 0.707; mono uses angle 0 and so the full gain.
    const double angle = channels_.size() == 2 ? (pan + 1) * std::numbers::pi / 4 : 0;
    for (size_t side = 0; side < channels_.size(); ++side)
        AddInto(channels_[side], samples, start, gain * (side == 0 ? std::cos(angle) : std::sin(angle)));
    AddInto(reverbFeed_, samples, start, gain * send);
}

// The order matters. Reverb comes before the wrap so that its tail is folded in too, loudness
// after it because folding can raise peaks, and the fade last because kInaudible refers to the
// final level.
void Mix::Finish() {
    AddReverb();
    for (Samples& channel : channels_) {
        RemoveOffset(channel);
        if (loopSeconds_ > 0) WrapAround(channel, ToSamples(loopSeconds_));
    }
    SetLoudness();
    if (loopSeconds_ == 0) FadeOutTail();
}

void Mix::AddReverb() {
    for (size_t side = 0; reverbGain_ > 0 && side < channels_.size(); ++side)
        AddInto(channels_[side], Reverberate(reverbFeed_, reverbSeconds_, side * 31), 0, reverbGain_);
}

void Mix::SetLoudness() {
    double loudest = 0, peak = 0;
    for (const Samples& channel : channels_) {
        loudest = std::max(loudest, LoudestWindow(channel));
        for (float sample : channel) peak = std::max<double>(peak, std::abs(sample));
    }
    if (!(loudest > 0)) throw std::runtime_error("the sound is silent");
    // One gain for both channels keeps their balance. With a target of 0.1, a loudest window of
    // 0.05 and a peak of 0.4, the ceiling wins: 1.25 rather than 2.
    const auto gain = static_cast<float>(std::min(loudness_ / loudest, kCeiling / peak));
    for (Samples& channel : channels_)
        for (float& sample : channel) sample *= gain;
}

// A long silent tail would keep one of the game's few sources busy for nothing.
void Mix::FadeOutTail() {
    size_t length = 0;
    for (const Samples& channel : channels_) {
        const auto last =
            std::find_if(channel.rbegin(), channel.rend(), [](float s) { return std::abs(s) > kInaudible; });
        length = std::max(length, static_cast<size_t>(channel.rend() - last));
    }
    const size_t fade = std::min(length, ToSamples(0.005));
    for (Samples& channel : channels_) {
        channel.resize(length);
        for (size_t i = 0; i < fade; ++i) channel[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

void Mix::WriteWav(const std::filesystem::path& file) const {
    const size_t frames = channels_[0].size(), frameBytes = 2 * channels_.size();
    std::string bytes = "RIFF";
    PutLittleEndian(bytes, 36 + frames * frameBytes, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, channels_.size(), 2);
    PutLittleEndian(bytes, kSampleRate, 4);
    PutLittleEndian(bytes, kSampleRate * frameBytes, 4);
    PutLittleEndian(bytes, frameBytes, 2);
    PutLittleEndian(bytes, 16, 2);
    bytes += "data";
    PutLittleEndian(bytes, frames * frameBytes, 4);
    for (size_t i = 0; i < frames; ++i)
        for (const Samples& channel : channels_)
            PutLittleEndian(bytes, static_cast<uint16_t>(std::lround(channel[i] * 32767)), 2);

    std::ofstream out(file, std::ios::binary);
    // Flushing here brings a full disk to light while it can still be reported; the stream's
    // destructor would swallow the error.
    if (!(out << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace tandril::baker
