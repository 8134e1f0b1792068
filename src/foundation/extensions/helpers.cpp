/*
 * Picks an index by weight, names a screen's shape, rounds to tens and passes plain flags on to
 * BVPrefBool.
 */
#include "foundation/extensions/helpers.h"

#include <numeric>

#include "engine/math/random.h"
#include "foundation/preferences/typed_values.h"

namespace tandril::Moskel::MKHelpers {

float Choose(std::span<const float> probs) {
    // With weights 1 and 3 and a random value of 0.5, `remaining` starts at 2, drops to 1 after
    // the first weight and stops at index 1.
    float remaining = std::accumulate(probs.begin(), probs.end(), 0.0f) * Random::Value();
    std::size_t index = 0;
    // Comparing with >= passes over a weight of zero even when `remaining` is 0.
    for (; index < probs.size() && remaining >= probs[index]; ++index) remaining -= probs[index];
    return static_cast<float>(index);
}

// The mix of single and double precision decides the screens that sit exactly on a limit.
std::string_view GetAspectRatio(int screenWidth, int screenHeight) {
    // Height over width: 1080 by 1920 gives about 1.78 and so "16:9".
    const float ratio = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    if (static_cast<double>(ratio) >= 2.1) return "19.5:9";
    if (ratio >= 2) return "18:9";
    if (static_cast<double>(ratio) >= 1.74) return "16:9";
    if (ratio > 1.6f) return "5:3";
    return ratio == 1.6f ? "16:10" : "4:3";
}

int RoundToNearestTen(int i) {
    // 25 becomes 2.5, then 2, then 20, while 35 becomes 40.
    return static_cast<int>(std::llrint(i / 10.0) * 10);
}

bool GetBool(std::string_view key, bool defaultVal) {
    return BVUtils::BVPlayerPrefs::BVPrefBool::GetBool(key, defaultVal);
}

void SetBool(std::string_view key, bool value) {
    BVUtils::BVPlayerPrefs::BVPrefBool::SetBool(key, value);
}

}  // namespace tandril::Moskel::MKHelpers
