#pragma once

#include <optional>
#include <vector>

#include "recipe_line.h"

namespace tandril::baker {

constexpr int kSampleRate = 44100;
using Samples = std::vector<float>;

inline size_t ToSamples(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate + 0.5);
}

enum class Wave { Sine, Triangle, Saw, Pulse, Noise };

// One oscillator with its filters and envelope: the only thing that makes sound here.
// An instrument is a stack of voices; assets/sounds/README.md explains the settings.
struct Voice {
    // Gives nothing when the line's keyword is not a wave.
    static std::optional<Voice> Read(RecipeLine& line);

    // Adds the voice to `out`, which grows to fit. `note` multiplies the pitch; `held` is how long the key is down.
    void Render(Samples& out, double note, double held, unsigned seed) const;

    Wave wave = Wave::Sine;
    double at = 0, gain = 1, width = 0.5, drive = 0;
    double attack = 0, hold = 0, decay = 0, sustain = 0, release = 0;
    std::vector<double> pitch, lowpass, highpass, bandpass;
    double glide = 0, sweep = 0, resonance = 0;
    double fmRatio = 0, fmIndex = 0, fmDecay = 0;
    double vibratoRate = 0, vibratoSemitones = 0;
    double tremoloRate = 0, tremoloDepth = 0;
    double repeats = 1, repeatInterval = 0, repeatGain = 1, repeatPitch = 1;

private:
    void RenderOnce(float* out, double note, double gate, double level, unsigned seed) const;
    double Envelope(double time, double gate) const;
    double Gate(double held) const;
};

}  // namespace tandril::baker
