#pragma once

#include <cstdint>

namespace tandril {

/// A small, fast source of random numbers that gives the same sequence on every machine. Whatever only decorates
/// (particles, scenery) owns one of these, so that drawing never changes how a run plays out.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state_(seed) {}

    /// In [low, high); low when the range is empty.
    int Range(int low, int high);
    /// In [low, high].
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// In [0, 1].
    float Value();

private:
    std::uint32_t Next();

    std::uint64_t state_;
};

/// The game's own random source, with the ranges of RandomStream.
namespace Random {

void Seed(std::uint64_t seed);
int Range(int low, int high);
float Range(float low, float high);
float Value();

}  // namespace Random
}  // namespace tandril
