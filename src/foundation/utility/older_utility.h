#pragma once

#include "foundation/utility/utility.h"

/// The older form of BVUtility: fewer routines, another way of escaping, and no tweens.
namespace tandril::BVSharedScripts::Utility {

using BVUtility::BreakLine, BVUtility::NumberWithCommas, BVUtility::ShortenName, BVUtility::WordWrap;
using BVUtility::CreateBillboardWithMaterial, BVUtility::CreatePlane, BVUtility::CreatePlaneWithTexture;
using BVUtility::Instantiate, BVUtility::IsIOSDeviceRetina5Inch, BVUtility::TARGET_DPI;
using BVUtility::Quaternion180DegreesY, BVUtility::Quaternion270DegreesY, BVUtility::Quaternion90DegreesY;
using BVUtility::Round, BVUtility::RoundFloatToInt, BVUtility::RoundToNumber, BVUtility::RoundUp;
using BVUtility::ScrambleString, BVUtility::ScrambleStringFlip;

/// Escapes each piece between slashes as a form value, keeping a leading "http://".
std::string URLEscape(std::string_view url);
inline void TweenPositionEaseInOut(SceneObject&, float /*duration*/, Vec3 /*position*/) {}
inline void TweenScaleEaseInOut(SceneObject&, float /*duration*/, Vec3 /*scale*/) {}
constexpr bool IsIOSDeviceLowEnd() {
    return false;
}

}  // namespace tandril::BVSharedScripts::Utility
