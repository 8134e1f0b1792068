#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tandril {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A sound as 16-bit samples. A short one is held in memory; a long one, such as the music, stays in its file and is
/// read a piece at a time while it plays. It never changes and is shared by whatever plays it.
class AudioClip {
public:
    /// Sounds with more sample bytes than this stream from their file.
    static constexpr std::size_t kStreamAbove = std::size_t{1} << 20;

    /// Stereo samples alternate left and right. Throws unless there are one or two channels and a positive rate.
    AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);

    /// The packaged WAV file at a path without its extension, or nothing. A path always gives the same clip.
    static AudioClipPtr Load(std::string_view path);
    /// A WAV file, streamed when it is long. Nothing for anything but uncompressed 16-bit mono or stereo.
    static AudioClipPtr Open(std::string name, const std::filesystem::path& file);
    /// Nothing for anything but uncompressed 16-bit mono or stereo.
    static AudioClipPtr DecodeWav(std::string name, std::string_view bytes);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    /// Whether the samples are read from the file as they are needed.
    bool IsStreamed() const { return !file_.empty(); }
    /// The whole sound when it is held in memory; empty when it streams.
    std::span<const std::int16_t> Samples() const { return samples_; }
    /// A frame holds one sample of each channel.
    std::size_t FrameCount() const { return frames_; }
    /// Copies whole frames from `first` on, as many as fit, and returns how many. Fewer near the end, and none once
    /// a streamed clip's file can no longer be read.
    std::size_t Read(std::size_t first, std::span<std::int16_t> into) const;
    /// In seconds.
    float Length() const;

private:
    AudioClip(std::string name, int channels, int sampleRate, std::filesystem::path file, std::size_t dataOffset,
              std::size_t frames);

    std::string name_;
    int channels_;
    int sampleRate_;
    std::size_t frames_;
    std::vector<std::int16_t> samples_;
    std::filesystem::path file_;
    std::size_t dataOffset_ = 0;
};

}  // namespace tandril
