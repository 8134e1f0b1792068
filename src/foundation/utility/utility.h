#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/template.h"
#include "engine/storage/date_time.h"

namespace tandril {

class Material;

/// The library's small general routines, for numbers, texts and ready-made objects.
namespace BVUtility {

// Numbers and dates.

/// `t` is clamped to 0..1. Throws std::out_of_range without control points.
Vec3 Bezier(std::span<const Vec3> curvePoints, float t);
/// The largest multiple of `target` not above `val`; 0 when `val` is below `target` or `target` below 1.
int RoundToNumber(int val, int target);
int RoundUp(float val);
/// A half rounds down, and a negative value always toward zero.
int RoundFloatToInt(float val);
/// Ties go to the even neighbour; negative `digits` round to tens, hundreds and so on. Throws beyond 15 either way.
double Round(double value, int digits);
/// The midnight of that day in the week of `src`, Sunday to Saturday, even if it is past.
DateTime GetNextOccurringDay(DateTime src, DayOfWeek dow);
/// That day at the time `ts`, or a week later if that is past.
DateTime GetNextOccurringDay(DateTime src, DayOfWeek dow, TimeSpan ts);

// Texts. Lengths and positions count characters, not bytes.

/// The scramble of secure values; it cannot be reversed. Saved games depend on its exact results.
std::string ScrambleStringFlip(std::string_view src);
std::string ScrambleString(std::string_view src);
/// Escapes a whole address, so delimiters stay. Malformed UTF-8 is logged and returned as it is.
std::string URLEscape(std::string_view url);
/// The text as one word of a POSIX shell: bare when no shell reads any of its characters specially, and otherwise in
/// single quotes, with each ' written as '\''.
std::string ShellQuote(std::string_view text);
std::string Md5Sum(std::string_view strToEncrypt);
std::string NumberWithCommas(int val);
/// "Alice Brown" becomes "Alice B.", or is cut off if that is still too long.
std::string ShortenName(std::string_view name, int length);
/// Every line of the result, the last included, ends with a line break.
std::string WordWrap(std::string_view text, int width);
/// The length of the line that starts at `pos` and may be `max` long.
int BreakLine(std::string_view text, int pos, int max);

// Objects and the device.

// The quarter turns are not quite of unit length.
inline constexpr Quat Quaternion90DegreesY{0.7f, 0, 0.7f, 0};
inline constexpr Quat Quaternion180DegreesY{0, 0, 1, 0};
inline constexpr Quat Quaternion270DegreesY{-0.7f, 0, 0.7f, 0};
inline constexpr float TARGET_DPI = 300;

void TweenPositionEaseInOut(SceneObject& object, float duration, Vec3 position);
void TweenScaleEaseInOut(SceneObject& object, float duration, Vec3 scale);
/// A square that reaches `size` from its centre.
SceneObject& CreatePlane(float size);
SceneObject& CreateBillboardWithMaterial(std::shared_ptr<Material> mat, float size);
/// Null, with an error logged, when it cannot be made.
SceneObject* CreatePlaneWithTexture(std::string_view textureName);
using tandril::Instantiate;

/// What a distance in pixels on this screen would measure on one of TARGET_DPI.
float TouchInputModifier();
constexpr bool IsIOSDeviceGash() {
    return false;
}
constexpr bool IsIOSDeviceRetina5Inch() {
    return false;
}
constexpr bool IsIOSDeviceIPad() {
    return false;
}

}  // namespace BVUtility
}  // namespace tandril
