#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/net/http.h"
#include "platform/promotion/house_ad.h"

// The folder in which both advert catalogues and their pictures are kept, and the limits on what an advert server may
// put there. Nothing that the server sends is trusted.
namespace tandril::AdvertCache {

// Entries beyond this are ignored, so that no catalogue can stall a frame.
inline constexpr std::size_t kMaxAdverts = 32;

std::filesystem::path Folder();
// Always directly inside the folder, whatever the advert's slot text.
std::filesystem::path PictureFile(const BVHouseAd& advert);
// A failure is logged; the game merely goes without a cache.
void Store(const std::filesystem::path& file, std::string_view bytes);

// Both return a request that has been sent.
HttpRequestPtr RequestCatalogue(const std::string& address);
HttpRequestPtr RequestPicture(const BVHouseAd& advert);

// The cached picture, or none. One that is damaged or tiny is logged in the name of `owner`.
TexturePtr GetLocalImage(const BVHouseAd& advert, std::string_view owner);
// Gives the advert the picture of a finished request and caches it. Returns what went wrong, or empty text.
std::string TakePicture(BVHouseAd& advert, const HttpRequest& request);

}  // namespace tandril::AdvertCache
