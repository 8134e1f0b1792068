/*
 * Turns WAV data into clips and hands out their samples. Load looks a path up in its cache, then
 * finds the file and calls Open; DecodeWav takes bytes already in memory. Both parse through
 * ReadLayout, which sees the data only through a reader callback and checks that the chunks fit.
 * Open either copies the samples or, for a long sound, records just the file and where its data
 * starts, and Read serves both kinds alike.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/scene/log.h"
#include "engine/scene/resources.h"

namespace tandril {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV fields and samples are copied as they stand");

// The fields stand in file order and fill 16 bytes without padding, so the start of a format chunk
// can be copied straight over them.
struct WavFormat {
    std::uint16_t encoding, channels;
    std::uint32_t sampleRate, bytesPerSecond;
    std::uint16_t bytesPerFrame, bitsPerSample;

    // Clips keep the rate as an int, so the cast also turns away rates that would come out
    // negative.
    bool IsPlayable() const {
        constexpr std::uint16_t kUncompressed = 1;
        return encoding == kUncompressed && bitsPerSample == 16 && (channels == 1 || channels == 2) &&
               static_cast<int>(sampleRate) > 0;
    }
};

struct WavLayout {
    WavFormat format{};
    std::size_t dataOffset = 0;
    std::size_t frames = 0;
};

/// Up to `count` bytes from `offset`; fewer where the file ends.
using ByteReader = std::function<std::string(std::size_t offset, std::size_t count)>;

/// Walks the chunks, so that a long file need not be in memory. Nothing unless the format is playable and the
/// format and data chunks are both whole.
std::optional<WavLayout> ReadLayout(std::size_t fileSize, const ByteReader& read) {
    constexpr std::size_t kRiffSize = 12, kHeaderSize = 8;
    const std::string riff = read(0, kRiffSize);
    if (riff.size() < kRiffSize || !riff.starts_with("RIFF") || riff.substr(8, 4) != "WAVE") return {};

    WavFormat format{};
    bool hasFormat = false, hasData = false;
    std::size_t dataOffset = 0, dataSize = 0;
    for (std::size_t at = kRiffSize; at + kHeaderSize <= fileSize && !(hasFormat && hasData);) {
        const std::string header = read(at, kHeaderSize);
        if (header.size() < kHeaderSize) break;
        std::uint32_t size = 0;
        std::memcpy(&size, header.data() + 4, sizeof size);
        const std::size_t body = at + kHeaderSize;
        // The loop condition keeps body within the file, so this subtraction cannot wrap around.
        if (size > fileSize - body) break;
        if (header.starts_with("fmt ") && !hasFormat) {
            const std::string fields = read(body, sizeof(WavFormat));
            // A longer format chunk is fine: the extra bytes are skipped with the rest of the
            // chunk.
            if (size < sizeof(WavFormat) || fields.size() < sizeof(WavFormat)) return {};
            std::memcpy(&format, fields.data(), sizeof(WavFormat));
            hasFormat = true;
        } else if (header.starts_with("data") && !hasData) {
            dataOffset = body;
            dataSize = size;
            hasData = true;
        }
        // Chunks start at even offsets: a body of 5 bytes at 20 is followed by a padding byte, and
        // the next header is at 26.
        at = body + size + size % 2;
    }
    if (!hasFormat || !hasData || !format.IsPlayable()) return {};
    // Leftover bytes are dropped: 10 bytes of stereo are 5 samples, so 2 frames. The playable
    // check above has already ruled out zero channels.
    const std::size_t frames = dataSize / sizeof(std::int16_t) / format.channels;
    if (frames == 0) return {};
    return WavLayout{format, dataOffset, frames};
}

}  // namespace

// The members are set before the body checks the arguments, so the frame count guards its own
// division. It is taken before the samples are moved away.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      frames_(channels > 0 ? samples.size() / channels : 0),
      samples_(std::move(samples)) {
    if (channels < 1 || channels > 2 || sampleRate <= 0) {
        throw std::invalid_argument("The sound " + name_ + " needs one or two channels and a positive sample rate");
    }
}

// Delegates with no samples to share the argument checks, then sets the real frame count. The file
// path is what marks the clip as streamed.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::filesystem::path file, std::size_t dataOffset,
                     std::size_t frames)
    : AudioClip(std::move(name), channels, sampleRate, {}) {
    frames_ = frames;
    file_ = std::move(file);
    dataOffset_ = dataOffset;
}

AudioClipPtr AudioClip::Load(std::string_view path) {
    static std::map<std::string, AudioClipPtr, std::less<>> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

    const auto file = Resources::FindFile(path, {".wav"});
    if (!file) return nullptr;
    const AudioClipPtr clip = Open(std::string(path), *file);
    if (!clip) Log::Error("AudioClip.Load: {} is not a 16-bit WAV file", file->string());
    // A file that failed to parse is stored as null, so its error is logged once. A path with no
    // file is not stored and is looked for again next time.
    return loaded[std::string(path)] = clip;
}

AudioClipPtr AudioClip::Open(std::string name, const std::filesystem::path& file) {
    std::error_code error;
    const std::size_t fileSize = std::filesystem::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    if (error || !in) return nullptr;
    const auto read = [&](std::size_t offset, std::size_t count) {
        std::string bytes(count, '\0');
        // A read that ran past the end leaves the stream failed, and without clearing that the
        // seek would fail too.
        in.clear();
        in.seekg(static_cast<std::streamoff>(offset));
        in.read(bytes.data(), static_cast<std::streamsize>(count));
        bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
        return bytes;
    };
    const std::optional<WavLayout> layout = ReadLayout(fileSize, read);
    if (!layout) return nullptr;

    const WavFormat& format = layout->format;
    const std::size_t sampleCount = layout->frames * format.channels;
    // At 44100 Hz, 16-bit mono takes 88200 bytes a second, so sounds longer than about 11.9
    // seconds stream.
    if (sampleCount * sizeof(std::int16_t) > kStreamAbove) {
        // This constructor is private, where make_shared cannot reach it.
        return AudioClipPtr(new AudioClip(std::move(name), format.channels, static_cast<int>(format.sampleRate), file,
                                          layout->dataOffset, layout->frames));
    }
    const std::string data = read(layout->dataOffset, sampleCount * sizeof(std::int16_t));
    std::vector<std::int16_t> samples(data.size() / sizeof(std::int16_t));
    // The file gave fewer bytes than its measured size promised.
    if (samples.size() != sampleCount) return nullptr;
    std::memcpy(samples.data(), data.data(), data.size());
    return std::make_shared<AudioClip>(std::move(name), format.channels, format.sampleRate, std::move(samples));
}

AudioClipPtr AudioClip::DecodeWav(std::string name, std::string_view bytes) {
    const auto read = [&](std::size_t offset, std::size_t count) {
        // substr throws when it starts past the end, so the offset is held to the size and such a
        // read comes back empty.
        return std::string(bytes.substr(std::min(offset, bytes.size()), count));
    };
    const std::optional<WavLayout> layout = ReadLayout(bytes.size(), read);
    if (!layout) return nullptr;

    std::vector<std::int16_t> samples(layout->frames * layout->format.channels);
    std::memcpy(samples.data(), bytes.data() + layout->dataOffset, samples.size() * sizeof(std::int16_t));
    return std::make_shared<AudioClip>(std::move(name), layout->format.channels, layout->format.sampleRate,
                                       std::move(samples));
}

std::size_t AudioClip::Read(std::size_t first, std::span<std::int16_t> into) const {
    const auto channels = static_cast<std::size_t>(channels_);
    // With 10 frames, reading from 8 into room for 4 gives 2. Starting at or past the end gives
    // none, and the test keeps the unsigned subtraction from wrapping.
    const std::size_t count = std::min(into.size() / channels, first < frames_ ? frames_ - first : 0);
    if (count == 0) return 0;
    if (!IsStreamed()) {
        std::copy_n(samples_.begin() + static_cast<std::ptrdiff_t>(first * channels), count * channels, into.begin());
        return count;
    }
    const std::size_t frameBytes = channels * sizeof(std::int16_t);
    // Opened afresh on each call, so the clip itself holds no read position and voices sharing it
    // do not disturb each other.
    std::ifstream in(file_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(dataOffset_ + first * frameBytes));
    in.read(reinterpret_cast<char*>(into.data()), static_cast<std::streamsize>(count * frameBytes));
    // A frame cut short is not counted: 10 bytes of stereo are 2 whole frames.
    return static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)) / frameBytes;
}

float AudioClip::Length() const {
    return static_cast<float>(frames_) / static_cast<float>(sampleRate_);
}

}  // namespace tandril
