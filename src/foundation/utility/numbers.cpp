#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "foundation/utility/utility.h"

namespace tandril::BVUtility {
namespace {

/// De Casteljau's construction, which uses up the points.
Vec3 Collapse(std::span<Vec3> points, float t) {
    for (std::size_t count = points.size() - 1; count > 0; --count) {
        for (std::size_t i = 0; i < count; ++i) points[i] = Lerp(points[i], points[i + 1], t);
    }
    return points.front();
}

}  // namespace

Vec3 Bezier(std::span<const Vec3> curvePoints, float t) {
    if (curvePoints.empty()) throw std::out_of_range("BVUtility.Bezier needs at least one control point");
    // Coin arcs are cubic and are laid out during a run, which should not allocate.
    if (curvePoints.size() == 4) {
        std::array cubic{curvePoints[0], curvePoints[1], curvePoints[2], curvePoints[3]};
        return Collapse(cubic, t);
    }
    std::vector<Vec3> points(curvePoints.begin(), curvePoints.end());
    return Collapse(points, t);
}

int RoundToNumber(int val, int target) {
    return target < 1 || val < target ? 0 : val - val % target;
}

int RoundUp(float val) {
    return static_cast<int>(std::ceil(val));
}

int RoundFloatToInt(float val) {
    const float whole = std::trunc(val);
    return static_cast<int>(whole) + (val - whole > 0.5f ? 1 : 0);
}

double Round(double value, int digits) {
    constexpr int kMaxDigits = 15;
    if (digits < -kMaxDigits || digits > kMaxDigits) {
        throw std::out_of_range("digits: Rounding digits must be between -15 and 15, inclusive.");
    }
    const double scale = std::pow(10.0, std::abs(digits));
    if (digits < 0) return std::nearbyint(value / scale) * scale;
    // From here on a double has no fraction, and scaling it could overflow.
    constexpr double kAlwaysWhole = 1e16;
    return std::abs(value) < kAlwaysWhole ? std::nearbyint(value * scale) / scale : value;
}

DateTime GetNextOccurringDay(DateTime src, DayOfWeek dow) {
    return src.AddDays(static_cast<int>(dow) - static_cast<int>(src.Weekday())).Date();
}

DateTime GetNextOccurringDay(DateTime src, DayOfWeek dow, TimeSpan ts) {
    const DateTime thisWeek = GetNextOccurringDay(src, dow) + ts;
    return thisWeek < src ? thisWeek.AddDays(7) : thisWeek;
}

}  // namespace tandril::BVUtility
