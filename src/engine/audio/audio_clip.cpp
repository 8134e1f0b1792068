#include "engine/audio/audio_clip.h"

#include <bit>
#include <cstring>
#include <map>
#include <stdexcept>

#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/storage/files.h"

namespace tandril {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV fields and samples are copied as they stand");

struct WavFormat {
    std::uint16_t encoding, channels;
    std::uint32_t sampleRate, bytesPerSecond;
    std::uint16_t bytesPerFrame, bitsPerSample;

    bool IsPlayable() const {
        constexpr std::uint16_t kUncompressed = 1;
        return encoding == kUncompressed && bitsPerSample == 16 && (channels == 1 || channels == 2) &&
               static_cast<int>(sampleRate) > 0;
    }
};

/// Empty when the chunk is missing or cut short.
std::string_view FindChunk(std::string_view chunks, std::string_view id) {
    constexpr std::size_t kHeaderSize = 8;
    while (chunks.size() >= kHeaderSize) {
        std::uint32_t size = 0;
        std::memcpy(&size, chunks.data() + 4, sizeof size);
        if (size > chunks.size() - kHeaderSize) break;
        if (chunks.starts_with(id)) return chunks.substr(kHeaderSize, size);
        chunks.remove_prefix(std::min(chunks.size(), kHeaderSize + size + size % 2));
    }
    return {};
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), samples_(std::move(samples)) {
    if (channels < 1 || channels > 2 || sampleRate <= 0) {
        throw std::invalid_argument("The sound " + name_ + " needs one or two channels and a positive sample rate");
    }
}

AudioClipPtr AudioClip::Load(std::string_view path) {
    static std::map<std::string, AudioClipPtr, std::less<>> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

    const auto file = Resources::FindFile(path, {".wav"});
    if (!file) return nullptr;
    const AudioClipPtr clip = DecodeWav(std::string(path), Files::Read(*file).value_or(""));
    if (!clip) Log::Error("AudioClip.Load: {} is not a 16-bit WAV file", file->string());
    return loaded[std::string(path)] = clip;
}

AudioClipPtr AudioClip::DecodeWav(std::string name, std::string_view bytes) {
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") return nullptr;
    const std::string_view header = FindChunk(bytes.substr(12), "fmt ");
    const std::string_view data = FindChunk(bytes.substr(12), "data");

    WavFormat format{};
    if (header.size() < sizeof format) return nullptr;
    std::memcpy(&format, header.data(), sizeof format);
    if (!format.IsPlayable()) return nullptr;

    std::vector<std::int16_t> samples(data.size() / sizeof(std::int16_t) / format.channels * format.channels);
    if (samples.empty()) return nullptr;
    std::memcpy(samples.data(), data.data(), samples.size() * sizeof(std::int16_t));
    return std::make_shared<AudioClip>(std::move(name), format.channels, format.sampleRate, std::move(samples));
}

float AudioClip::Length() const {
    return static_cast<float>(samples_.size()) / static_cast<float>(channels_ * sampleRate_);
}

}  // namespace tandril
