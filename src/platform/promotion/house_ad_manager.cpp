/*
 * Keeps the catalogue of house adverts up to date and supplies adverts by slot name.
 * GetXMLFromServer loads the cached catalogue first and starts a download if that one is missing
 * or old; both sources end in ParseXmlFile, which merges them into one list. OnFrame then fetches
 * missing pictures one at a time, holding back while a catalogue is on its way. Slots are built
 * from the list on request and thrown away after each download attempt, so that they follow the
 * merged list.
 */
#include "platform/promotion/house_ad_manager.h"

#include <algorithm>

#include "engine/net/url.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/calendar.h"
#include "engine/storage/culture.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "engine/storage/xml.h"
#include "platform/promotion/advert_cache.h"
#include "track/world/game_constants.h"

namespace tandril {
namespace {

constexpr const char* kLastUpdateKey = "TimeOfLastAdvertUpdate";
constexpr const char* kLogName = "BVHouseAdManager";

std::filesystem::path CatalogueFile() {
    return AdvertCache::Folder() / "advertCache.xml";
}

bool BelongsTo(const BVHouseAd& advert, const std::string& slot) {
    // A match anywhere in the text counts: an advert with slotid "menu,pause" belongs to "menu"
    // and to "pause", but also to "men". An empty slot name matches every advert.
    return advert.slotId.find(slot) != std::string::npos;
}

HouseAdPtr ReadAdvert(const XmlElement& element) {
    auto advert = std::make_shared<BVHouseAd>();
    // A missing or unreadable number becomes 0 and does not reject the advert. The two switches
    // are spelt differently in the catalogue: hd needs "true", active needs "1".
    advert->updateTime = Culture::ParseInt(element.Attribute("updatetime")).value_or(0);
    advert->slotId = element.Attribute("slotid");
    advert->adURL = element.Attribute("adurl");
    advert->imageURL = element.Attribute("imgurl");
    advert->HD = element.Attribute("hd") == "true";
    advert->x = Culture::ParseFloat(element.Attribute("x")).value_or(0);
    advert->y = Culture::ParseFloat(element.Attribute("y")).value_or(0);
    advert->active = element.Attribute("active") == "1";
    return advert;
}

}  // namespace

std::string BVHouseAdManager::HouseAdUrls::Android() {
    const std::string& server = Settings::Current().advertServer;
    // With no server set the result is empty and not a bare path, so a caller can tell that there
    // is nothing to ask.
    return server.empty() ? server : server + "/ad/56.json/true";
}

BVHouseAdManager& BVHouseAdManager::Instance() {
    if (!m_Instance) {
        SceneObject& object = SceneObject::Create("BVHouseAdManager");
        object.KeepAcrossLoads();
        m_Instance = object.Add<BVHouseAdManager>();
    }
    return *m_Instance;
}

void BVHouseAdManager::GetXMLFromServer(bool force) {
    // Must come before the age check, since RequiresXmlUpdate asks for an update whenever m_XmlSrc
    // is empty.
    LoadXmlFromCache();
    // Force skips the address check as well; DownloadXML then turns an empty address away.
    if (force || (RequiresXmlUpdate() && !HouseAdUrls::GetUrlForCurrentPlatform().empty())) {
        StartRoutine(DownloadXmlFromServer());
    }
}

bool BVHouseAdManager::RequiresXmlUpdate() const {
    const std::optional<DateTime> lastUpdate = DateTime::Parse(Preferences::GetString(kLastUpdateKey));
    // A recent stamp is not enough by itself: the cached file may be gone while the preference
    // remains, and then there is no catalogue to show.
    if (!lastUpdate || m_XmlSrc.empty()) return true;
    // A stamp later than now, from a damaged save or a clock set back, would hold the catalogue until that moment came
    // round; it counts as no download.
    const TimeSpan age = Calendar::Now() - *lastUpdate;
    return age < TimeSpan() || age.TotalMinutes() >= MINUTES_BEFORE_XML_REFRESH;
}

void BVHouseAdManager::LoadXmlFromCache() {
    // The text is parsed here only as a test, so that m_XmlSrc never takes a damaged file;
    // ParseXmlFile relies on that when it unwraps its result. If the file fails, a source already
    // in memory is used again.
    if (auto cached = Files::Read(CatalogueFile()); cached && XmlElement::Parse(*cached)) m_XmlSrc = std::move(*cached);
    if (m_XmlSrc.empty()) return Log::Info("BVHouseAdManager: XML Cache Not Found.");

    ParseXmlFile();
    AdvertDataUpdated();
    // A copy, since a listener may load the catalogue again.
    for (const HouseAdPtr& advert : m_AdvertList.value_or(std::vector<HouseAdPtr>())) {
        advert->image = AdvertCache::GetLocalImage(*advert, kLogName);
        AdvertImageDownloaded(advert->slotId);
    }
}

Routine BVHouseAdManager::DownloadXmlFromServer() {
    // Tests and sets the flag in one step, so a second call ends here while the first is still
    // running. The flag also keeps OnFrame from starting pictures, even during the wait below.
    if (std::exchange(m_IsDownloadingNewXML, true)) co_return;
    co_await GameConstants::waitForTwoSeconds;

    const std::string platformAddress = HouseAdUrls::GetUrlForCurrentPlatform();
    // An empty platform address becomes exactly "/true", the form that DownloadXML recognises as
    // no address.
    const std::string address = platformAddress + "/true";
    Log::Info("HouseAdUrls.GetUrlForCurrentPlatform() = {}", Url::Redacted(platformAddress));
    co_await DownloadXML(address);
    // A failed download leaves the earlier source in place, so this is empty only if neither the
    // cache nor the server has supplied a catalogue.
    if (m_XmlSrc.empty()) {
        Log::Error("Advert XML source was empty! From link: {}", Url::Redacted(address));
    } else {
        ParseXmlFile();
    }
    // Slots hold adverts that the merge may have replaced, so they are dropped and built again on
    // request. A slot reference obtained earlier must not be used after this.
    m_AdSlots.clear();
    // Cleared before the event, so that a listener can start another download.
    m_IsDownloadingNewXML = false;
    OnAdsFetched.Raise();
}

// The address is taken by value because the routine still uses it after suspending.
Routine BVHouseAdManager::DownloadXML(std::string address) {
    if (address.empty() || address == "/true") {
        Log::Info("BVHouseAdManager: Xml download string was empty");
        co_return;
    }
    const HttpRequestPtr request = AdvertCache::RequestCatalogue(address);
    while (!request->IsDone()) co_await NextFrame{};
    if (request->Failed() || !XmlElement::Parse(request->Body())) {
        Log::Info("Xml Download Error({}): {}", Url::Redacted(address),
                  request->Failed() ? request->Error() : "The answer is not XML");
        co_return;
    }
    m_XmlSrc = request->Body();
    // Stamped only after a catalogue that parses; after a failure the old stamp stays, and the
    // next GetXMLFromServer judges by that.
    Preferences::SetString(kLastUpdateKey, Calendar::Now().ToString());
    Preferences::Flush();
    downloaded = true;
    AdvertCache::Store(CatalogueFile(), m_XmlSrc);
    AdvertDataUpdated();
}

void BVHouseAdManager::ParseXmlFile() {
    std::vector<HouseAdPtr>& adverts = m_AdvertList ? *m_AdvertList : m_AdvertList.emplace();
    // The source is kept only once it parses.
    const XmlElement root = XmlElement::Parse(m_XmlSrc).value();  // NOLINT(bugprone-unchecked-optional-access)
    for (const XmlElement* element : root.FindAll("ad")) Merge(adverts, ReadAdvert(*element));
}

// An advert that is known in the same version stays, and with it the picture it has loaded.
void BVHouseAdManager::Merge(std::vector<HouseAdPtr>& adverts, HouseAdPtr advert) {
    // Adverts are matched by their whole slotid. If version 3 is known and version 4 is read, the
    // new object takes its place without a picture, and OnFrame fetches one if the advert is
    // active.
    const auto known = std::ranges::find(adverts, advert->slotId, &BVHouseAd::slotId);
    if (known == adverts.end()) {
        // The limit stops new slotids only; with a full list, known adverts can still be replaced
        // by another version.
        if (adverts.size() < AdvertCache::kMaxAdverts) adverts.push_back(std::move(advert));
    } else if ((*known)->updateTime != advert->updateTime) {
        *known = std::move(advert);
    }
}

void BVHouseAdManager::OnFrame() {
    if (m_IsDownloadingNewXML || m_IsDownloadingImage || !m_AdvertList) return;
    // Takes the first advert in list order that is active, has no picture and has not been refused
    // one.
    const auto next = std::ranges::find_if(*m_AdvertList, &BVHouseAd::NeedsImage);
    if (next != m_AdvertList->end()) StartRoutine(DownloadImageForAdvert(*next));
}

// Holds its own share of the advert, which stays alive if a merge replaces it in the list during
// the download.
Routine BVHouseAdManager::DownloadImageForAdvert(HouseAdPtr advert) {
    m_IsDownloadingImage = true;
    advert->image = AdvertCache::GetLocalImage(*advert, kLogName);
    // Awaited, so that m_IsDownloadingImage stays set until the download is over and OnFrame
    // starts no second one.
    if (!advert->image) co_await DownloadImageToAdvert(advert);
    m_IsDownloadingImage = false;
}

Routine BVHouseAdManager::DownloadImageToAdvert(HouseAdPtr advert) {
    const HttpRequestPtr request = AdvertCache::RequestPicture(*advert);
    while (!request->IsDone()) co_await NextFrame{};
    // After an error the picture stays empty. Unless TakePicture marked it as refused, the advert
    // still needs an image and OnFrame will choose it again.
    if (const std::string error = AdvertCache::TakePicture(*advert, *request); !error.empty()) {
        Log::Info("Image Download error: {}", error);
    } else {
        AdvertImageDownloaded(advert->slotId);
    }
}

BVHouseAdSlot& BVHouseAdManager::GetAdsWithSlotID(const std::string& slot) {
    // A slot is built once per name and then reused, which preserves its place in the rotation
    // between calls.
    if (const auto known = std::ranges::find(m_AdSlots, slot, &BVHouseAdSlot::Name); known != m_AdSlots.end()) {
        return *known;
    }
    BVHouseAdSlot& made = m_AdSlots.emplace_back(slot);
    for (const HouseAdPtr& advert : m_AdvertList.value_or(std::vector<HouseAdPtr>())) {
        if (!BelongsTo(*advert, slot)) continue;
        if (advert->defaultAd) {
            made.DefaultAdvert = advert;
        } else {
            made.AddAdvert(advert);
        }
    }
    // Adverts are handed out from the end of the catalogue: A, B, C in the list come out as C, B,
    // A.
    made.Reverse();
    return made;
}

HouseAdPtr BVHouseAdManager::GetAdvertAtSlot(const std::string& slot, bool allowNullImage) const {
    if (!m_AdvertList) return nullptr;
    for (const HouseAdPtr& advert : *m_AdvertList) {
        if (!BelongsTo(*advert, slot)) continue;
        // The first match decides. If it has no picture and the caller does not allow that, the
        // result is null even when a later match has one.
        if (advert->image || allowNullImage) return advert;
        Log::Info("BVHouseAdManager: BVHouseAd slot found for id '{}' but no image has downloaded yet.", slot);
        return nullptr;
    }
    Log::Info("BVHouseManager: Failed to find a matching BVHouseAd slot for Id '{}'.", slot);
    return nullptr;
}

}  // namespace tandril
