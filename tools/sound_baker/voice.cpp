/*
 * Renders a voice by adding its samples to a shared buffer. Read fills the settings from a recipe
 * line; Render then works out how long the voice sounds and calls RenderOnce for each repeat.
 * RenderOnce sets pitch, filters and level once per block, then runs oscillator, filters, drive
 * and amplitude for every sample in it. Oscillator phase, filter memory and amplitude carry over
 * between blocks, which keeps the joins smooth.
 */
#include "voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace tandril::baker {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// A decay time is the time to fall by 60 dB, which is this many time constants.
constexpr double kDecayConstants = 6.9;
// Pitch, cut-offs and level move slowly, so they are worked out once for this many samples.
constexpr size_t kBlock = 8;

// Walks through the points at an even musical pace, then stays on the last.
double Along(const std::vector<double>& points, double fraction) {
    // The steps are equal ratios, so halfway from 200 to 800 is 400. The points must not be empty
    // or contain zero, as each is divided into the next.
    const double position = std::min(fraction, 1.0) * static_cast<double>(points.size() - 1);
    const auto index = static_cast<size_t>(position);
    if (index + 1 >= points.size()) return points.back();
    return points[index] * std::pow(points[index + 1] / points[index], position - static_cast<double>(index));
}

// Rounds off a wave's jump, which would otherwise fold back as harsh unrelated tones.
double StepCorrection(double phase, double step) {
    // Covers one sample on either side of the wrap. At phase 0 it returns -1, which lifts the saw
    // from -1 to 0; just before the wrap it returns nearly 1, which lowers it from 1 to 0.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

double Saw(double phase, double step) {
    // Callers pass phases that are offset or bent, even below zero; the floor brings them back
    // into 0 to 1.
    phase -= std::floor(phase);
    return 2 * phase - 1 - StepCorrection(phase, step);
}

double Oscillate(Wave wave, double phase, double step, double width, std::minstd_rand& noise) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTurn * phase);
        case Wave::Triangle: return 4 * std::abs(phase + 0.75 - std::floor(phase + 0.75) - 0.5) - 1;
        // The half-turn offset starts the saw at 0 instead of on its jump.
        case Wave::Saw: return Saw(phase + 0.5, step);
        // Two saws a width apart cancel their slopes and leave two levels that average zero: width
        // 0.25 gives -0.5 for three quarters of the turn and 1.5 for the rest.
        case Wave::Pulse: return Saw(phase, step) - Saw(phase + width, step);
        case Wave::Noise: break;
    }
    return 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
}

// A state-variable filter, which stays stable while its cut-off sweeps.
class Filter {
public:
    struct Output {
        double low, band, high;
    };

    void Tune(const std::vector<double>& cutoffs, double fraction, double resonance) {
        if (cutoffs.empty()) return;
        // The tangent runs to infinity at half the sample rate, so the cut-off stops at 0.45 of
        // it, 19845 Hz. The filter's memory is left alone, so retuning does not restart it.
        slope_ = std::tan(std::numbers::pi * std::min(Along(cutoffs, fraction) / kSampleRate, 0.45));
        damping_ = 1 / resonance;
        scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    }

    Output Run(double input) {
        const double band = scale_ * (first_ + slope_ * (input - second_));
        const double low = second_ + slope_ * band;
        first_ = 2 * band - first_;
        second_ = 2 * low - second_;
        // Scaling the band by the damping keeps its peak at the input's level whatever the
        // resonance.
        return {low, band * damping_, input - damping_ * band - low};
    }

private:
    double slope_ = 0, damping_ = 0, scale_ = 0, first_ = 0, second_ = 0;
};

template <class... Fields>
void ReadList(RecipeLine& line, const std::string& key, Fields&... fields) {
    // The fields' present values are the defaults, so `fm=2` changes the ratio and keeps the other
    // two.
    const std::vector<double> values = line.Numbers(key, {fields...});
    size_t index = 0;
    ((fields = values[index++]), ...);
}

}  // namespace

std::optional<Voice> Voice::Read(RecipeLine& line) {
    static const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},
                                                       {"triangle", Wave::Triangle},
                                                       {"saw", Wave::Saw},
                                                       {"pulse", Wave::Pulse},
                                                       {"noise", Wave::Noise}};
    const auto found = kWaves.find(line.keyword);
    // Returns before reading any setting, so the line is still whole for another reader.
    if (found == kWaves.end()) return std::nullopt;

    Voice voice;
    voice.wave = found->second;
    voice.at = line.Number("at", 0);
    voice.gain = line.Number("gain", 1);
    voice.width = line.Number("width", 0.5);
    voice.drive = line.Number("drive", 0);
    voice.attack = line.Number("attack", 0.002);
    voice.hold = line.Number("hold", 0);
    voice.decay = line.Number("decay", 0);
    // Needs the decay read above: a voice with a decay fades to nothing unless told otherwise, one
    // without stays at full level.
    voice.sustain = line.Number("sustain", voice.decay > 0 ? 0 : 1);
    voice.release = line.Number("release", 0.02);
    voice.pitch = line.Numbers("pitch", {1});
    voice.glide = line.Number("glide", 0);
    voice.lowpass = line.Numbers("lowpass");
    voice.highpass = line.Numbers("highpass");
    voice.bandpass = line.Numbers("bandpass");
    voice.sweep = line.Number("sweep", 0);
    voice.resonance = line.Number("q", 0.707);
    ReadList(line, "fm", voice.fmRatio, voice.fmIndex, voice.fmDecay);
    ReadList(line, "vibrato", voice.vibratoRate, voice.vibratoSemitones);
    ReadList(line, "tremolo", voice.tremoloRate, voice.tremoloDepth);
    ReadList(line, "repeat", voice.repeats, voice.repeatInterval, voice.repeatGain, voice.repeatPitch);
    return voice;
}

// A struck voice rings out whatever the key does; a sustained one follows the key.
double Voice::Gate(double held) const {
    // With attack 0.002, decay 0.3 and neither hold nor sustain, the gate is 0.302 seconds however
    // long the key is down.
    if (hold > 0) return hold;
    return sustain > 0 ? held : attack + decay;
}

double Voice::Envelope(double time, double gate) const {
    double level = time < attack ? time / attack : 1;
    if (decay > 0 && time > attack)
        level = sustain + (1 - sustain) * std::exp(-kDecayConstants * (time - attack) / decay);
    // The release scales the level instead of replacing it, so a decay carries on beneath the
    // fade. With no release, any time past the gate gives 0.
    return time > gate ? level * std::max(0.0, 1 - (time - gate) / release) : level;
}

void Voice::Render(Samples& out, double note, double held, unsigned seed) const {
    const double gate = Gate(held);
    for (int strike = 0; strike < repeats; ++strike) {
        const size_t start = ToSamples(at + strike * repeatInterval);
        // RenderOnce writes whole blocks, hence the spare one at the end. The resize may move the
        // buffer, so the pointer is taken only afterwards.
        out.resize(std::max(out.size(), start + ToSamples(gate + release) + kBlock));
        // Gain and pitch compound: a repeat gain of 0.5 gives 1, 0.5, 0.25. The strike number
        // changes the seed, so repeated noise is not a copy.
        RenderOnce(&out[start], note * std::pow(repeatPitch, strike), gate, gain * std::pow(repeatGain, strike),
                   seed * 7919 + static_cast<unsigned>(strike) * 104729 + 1);
    }
}

void Voice::RenderOnce(float* out, double note, double gate, double level, unsigned seed) const {
    const double length = gate + release;
    std::minstd_rand noise(seed);
    Filter low, high, band;
    double phase = 0, amplitude = 0;
    for (size_t block = 0; block < ToSamples(length); block += kBlock) {
        // Taken at the block's end, because the amplitude ramps towards the level due there.
        const double time = static_cast<double>(block + kBlock) / kSampleRate;
        const double vibrato = std::exp2(vibratoSemitones / 12 * std::sin(kTurn * vibratoRate * time));
        const double step = note * Along(pitch, time / (glide > 0 ? glide : length)) * vibrato / kSampleRate;
        // The index is in radians and the phase in turns, hence the division.
        const double depth = fmIndex / kTurn * (fmDecay > 0 ? std::exp(-kDecayConstants * time / fmDecay) : 1);
        // Swings between 1 and 1 minus the depth, so tremolo only ever lowers the level: 0.4 goes
        // down to 0.6.
        const double tremolo = 1 - tremoloDepth * 0.5 * (1 - std::cos(kTurn * tremoloRate * time));
        const double rise = (level * tremolo * Envelope(time, gate) - amplitude) / kBlock;
        const double swept = time / (sweep > 0 ? sweep : length);
        low.Tune(lowpass, swept, resonance);
        high.Tune(highpass, swept, 0.707);
        band.Tune(bandpass, swept, resonance);

        // The phase is not wrapped, since with a fractional `fmRatio` a wrap would make the
        // modulator jump.
        for (size_t i = block; i < block + kBlock; ++i, phase += step, amplitude += rise) {
            const double bend = depth > 0 ? depth * std::sin(kTurn * fmRatio * phase) : 0;
            double sample = Oscillate(wave, phase + bend, step, width, noise);
            if (!lowpass.empty()) sample = low.Run(sample).low;
            if (!highpass.empty()) sample = high.Run(sample).high;
            if (!bandpass.empty()) sample = band.Run(sample).band;
            // Driven before the amplitude is applied, so the distortion stays the same as the
            // voice fades.
            if (drive > 0) sample = std::tanh(sample * drive);
            out[i] += static_cast<float>(sample * amplitude);
        }
    }
}

}  // namespace tandril::baker
