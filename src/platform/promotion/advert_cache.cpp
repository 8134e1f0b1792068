#include "platform/promotion/advert_cache.h"

#include "engine/net/url.h"
#include "engine/scene/log.h"
#include "engine/storage/files.h"
#include "foundation/utility/utility.h"

namespace tandril::AdvertCache {
namespace {

constexpr std::size_t kMaxCatalogueBytes = 256 << 10;
constexpr std::size_t kMaxPictureBytes = 2 << 20;
// Ample for a tile, and quick enough to decode between two frames.
constexpr int kMaxPictureSide = 1024;
// A picture no larger than this is taken for a placeholder.
constexpr int kTinyPictureSide = 20;
// A slot's name in a file name goes no longer than this; a longer one is given by its hash.
constexpr std::size_t kMaxSlotName = 64;

HttpRequestPtr Request(const std::string& address, std::size_t maxBytes) {
    HttpRequestPtr request = HttpRequest::Get(address);
    request->maxBytes = maxBytes;
    request->Send();
    return request;
}

}  // namespace

std::filesystem::path Folder() {
    return Files::DataFolder() / "HouseAds";
}

// The slot's name and the update time, with a dot between them that no safe name holds. A hashed name has a dot more,
// so that it cannot pass for the name of a slot that looks like a hash.
std::filesystem::path PictureFile(const BVHouseAd& advert) {
    const std::string slot = Files::SafeName(advert.slotId);
    if (slot.size() <= kMaxSlotName) return Folder() / fmt::format("{}.{}.png", slot, advert.updateTime);
    return Folder() / fmt::format("{}.md5.{}.png", BVUtility::Md5Sum(advert.slotId), advert.updateTime);
}

void Store(const std::filesystem::path& file, std::string_view bytes) {
    try {
        Files::WriteAtomically(file, bytes);
    } catch (const std::system_error& error) {
        Log::Warning("AdvertCache: {}", error.what());
    }
}

HttpRequestPtr RequestCatalogue(const std::string& address) {
    return Request(address, kMaxCatalogueBytes);
}
HttpRequestPtr RequestPicture(const BVHouseAd& advert) {
    return Request(advert.imageURL, kMaxPictureBytes);
}

TexturePtr GetLocalImage(const BVHouseAd& advert, std::string_view owner) {
    const std::filesystem::path file = PictureFile(advert);
    const std::optional<std::string> bytes = Files::Read(file);
    if (!bytes) return nullptr;
    TexturePtr picture = Texture::Decode(*bytes, kMaxPictureSide);
    if (picture && picture->Width() > kTinyPictureSide && picture->Height() > kTinyPictureSide) return picture;

    Log::Error("{}.GetLocalImage() - Error loading image: {}", owner, file.string());
    // Otherwise every look at the cache would report it again.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return nullptr;
}

std::string TakePicture(BVHouseAd& advert, const HttpRequest& request) {
    if (request.Failed()) {
        advert.imageRefused = request.IsTooLarge() || !Url::IsHttp(advert.imageURL);
        return request.Error();
    }
    advert.image = Texture::Decode(request.Body(), kMaxPictureSide);
    if (!advert.image) {
        advert.imageRefused = true;
        return "The answer is not a picture of a size that can be shown";
    }
    const bool isPng = request.Body().starts_with("\x89PNG");
    Store(PictureFile(advert), isPng ? request.Body() : advert.image->EncodePng());
    return {};
}

}  // namespace tandril::AdvertCache
