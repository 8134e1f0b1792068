#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tandril {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A whole sound in memory, as 16-bit samples. It never changes and is shared by whatever plays it.
class AudioClip {
public:
    /// Stereo samples alternate left and right. Throws unless there are one or two channels and a positive rate.
    AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);

    /// The packaged WAV file at a path without its extension, or nothing. A path always gives the same clip.
    static AudioClipPtr Load(std::string_view path);
    /// Nothing for anything but uncompressed 16-bit mono or stereo.
    static AudioClipPtr DecodeWav(std::string name, std::string_view bytes);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    std::span<const std::int16_t> Samples() const { return samples_; }
    /// In seconds.
    float Length() const;

private:
    std::string name_;
    int channels_;
    int sampleRate_;
    std::vector<std::int16_t> samples_;
};

}  // namespace tandril
