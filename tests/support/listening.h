#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/host/application.h"

namespace tandril {

inline AudioClipPtr Tone(float hertz, float seconds) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * Audio::kLoopbackRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double turns = static_cast<double>(i) * hertz / Audio::kLoopbackRate;
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * turns));
    }
    return std::make_shared<AudioClip>("tone", 1, Audio::kLoopbackRate, std::move(samples));
}

/// A stretch of the loopback output.
struct Recording {
    /// One step of a 16-bit sample, and a little more.
    static constexpr float kSilence = 0.0001f;

    std::vector<float> stereo;

    /// Side 0 is the left.
    float Peak(std::size_t side) const {
        float peak = 0;
        for (std::size_t i = side; i < stereo.size(); i += 2) peak = std::max(peak, std::abs(stereo[i]));
        return peak;
    }
    float Peak() const { return std::max(Peak(0), Peak(1)); }
    bool IsSilent() const { return Peak() < kSilence; }

    /// Of a pure tone that lasts throughout.
    float Hertz() const {
        float rises = 0;
        for (std::size_t i = 2; i < stereo.size(); i += 2) rises += stereo[i - 2] <= 0 && stereo[i] > 0 ? 1 : 0;
        return rises * 2 * Audio::kLoopbackRate / static_cast<float>(stereo.size());
    }
};

/// Runs frames for that long and records them. Two more go first, unrecorded, in which changes fade in.
inline Recording Listen(float seconds) {
    constexpr float kFrame = 0.01f;
    Recording recording;
    for (long frame = -2; frame < std::lround(seconds / kFrame); ++frame) {
        Application::Frame(kFrame);
        const std::vector<float> mix = Audio::Render(kFrame);
        if (frame >= 0) recording.stereo.insert(recording.stereo.end(), mix.begin(), mix.end());
    }
    return recording;
}

}  // namespace tandril
