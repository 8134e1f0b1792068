#pragma once

#include <string_view>

#include "engine/scene/component.h"

// Fixed interface texts, grouped by the service that they speak for.
namespace tandril {

namespace InterstitialsTextValues {
inline constexpr std::string_view VideoAdvert = "Video Advert";
inline constexpr std::string_view NoContentAvailable = "No Content Available";
inline constexpr std::string_view AnErrorHasOccurred = "An Error Has Occurred";
}  // namespace InterstitialsTextValues

namespace CloudManagerTextValues {
inline constexpr std::string_view RestoreFromCloud = "Restore From Cloud";
inline constexpr std::string_view CloudSaveAvailable = "Cloud Save Available";
inline constexpr std::string_view CloudOutOfSynch = "Cloud Out Of Synch";
inline constexpr std::string_view WouldYouLikeToUseCloud = "Would You Like To Use Cloud Save Data?";
}  // namespace CloudManagerTextValues

namespace RatingsTextValues {
inline constexpr std::string_view RateThisApp = "Rate This App";
inline constexpr std::string_view AreYouEnjoyingThisApp = "Are you enjoying Olvarin?";
inline constexpr std::string_view WouldYouLikeToRateThisApp = "Would You Like To Rate Olvarin?";
}  // namespace RatingsTextValues

namespace FacebookTextValues {
inline constexpr std::string_view Failed = "Failed";
inline constexpr std::string_view FailedToPost = "Failed To Post";
}  // namespace FacebookTextValues

// Marks the scene object that stands for the texts above.
class GameTextValues : public Component {};

}  // namespace tandril
