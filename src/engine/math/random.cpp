/*
 * Draws integers and floats from a 64-bit state that moves on by one step per draw, so results
 * depend on the seed and the order of calls. The Random functions share one stream.
 */
#include "engine/math/random.h"

namespace tandril {

// SplitMix64, whose output is well mixed even for neighbouring seeds.
std::uint32_t RandomStream::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15ULL;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ULL;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

int RandomStream::Range(int low, int high) {
    // An empty range draws nothing and leaves the state as it was.
    if (high <= low) return low;
    // Taken in 64 bits, because the distance between two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // With a count of 6, a draw of 0x80000000 gives 3.
    return static_cast<int>(low + static_cast<std::int64_t>((Next() * count) >> 32));
}

float RandomStream::Value() {
    constexpr float kLargest24Bits = 16777215.0f;
    return static_cast<float>(Next() >> 8) / kLargest24Bits;
}

namespace Random {
namespace {
RandomStream stream;
}

void Seed(std::uint64_t seed) {
    stream = RandomStream(seed);
}
int Range(int low, int high) {
    return stream.Range(low, high);
}
float Range(float low, float high) {
    return stream.Range(low, high);
}
float Value() {
    return stream.Value();
}

}  // namespace Random
}  // namespace tandril
