#pragma once

#include <filesystem>

#include "voice.h"

namespace tandril::baker {

// One sound while it is being put together, and its finishing: reverb, looping, loudness, the WAV file.
// The recipe book makes one for each `sound` line.
class Mix {
public:
    explicit Mix(RecipeLine& line);

    // `pan` runs from -1 (left) to 1 (right); `send` is the share that feeds the reverb.
    void Add(const Samples& samples, double at, double gain, double pan, double send);
    void Finish();
    void WriteWav(const std::filesystem::path& file) const;

    double StepSeconds() const { return stepSeconds_; }

private:
    void AddReverb();
    void SetLoudness();
    void FadeOutTail();

    std::vector<Samples> channels_;
    Samples reverbFeed_;
    double stepSeconds_, loopSeconds_, loudness_, reverbGain_, reverbSeconds_;
};

}  // namespace tandril::baker
