#pragma once

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "platform/promotion/house_ad.h"

namespace tandril {

// Keeps the catalogue of house adverts and their pictures, and hands out the adverts of each slot in turn. It is made
// on first use and outlives scene loads.
class BVHouseAdManager : public Component {
public:
    static constexpr int MINUTES_BEFORE_XML_REFRESH = 60;

    struct HouseAdUrls {
        // Empty without an advert server.
        static std::string Android();
        static std::string Linux() { return {}; }
        static std::string Windows8() { return {}; }
        static std::string GetUrlForCurrentPlatform() { return Android(); }
    };

    static BVHouseAdManager& Instance();

    // Loads the cache, and fetches the catalogue when forced or due.
    void GetXMLFromServer(bool force);
    bool RequiresXmlUpdate() const;

    HouseAdPtr GetAdFromSlot(const std::string& slot) { return GetAdsWithSlotID(slot).GetNextAdvert(); }
    // The slot lasts until the next fetch ends.
    BVHouseAdSlot& GetAdsWithSlotID(const std::string& slot);
    HouseAdPtr GetAdvertAtSlot(const std::string& slot, bool allowNullImage = false) const;

    virtual void AdvertDataUpdated() { advertDataUpdated.Raise(); }
    virtual void AdvertImageDownloaded(const std::string& slotId) { advertImageDownloaded.Raise(slotId); }

    void OnFrame() override;

    Event<> OnAdsFetched;
    Event<> advertDataUpdated;
    Event<const std::string&> advertImageDownloaded;
    HouseAdPtr m_CurrentAdvert;
    HouseAdPtr m_CurrentFullscreenAdvert;
    // A catalogue came from the server in this launch.
    bool downloaded = false;

private:
    void LoadXmlFromCache();
    void ParseXmlFile();
    static void Merge(std::vector<HouseAdPtr>& adverts, HouseAdPtr advert);
    Routine DownloadXmlFromServer();
    Routine DownloadXML(std::string address);
    Routine DownloadImageForAdvert(HouseAdPtr advert);
    Routine DownloadImageToAdvert(HouseAdPtr advert);

    static inline Ref<BVHouseAdManager> m_Instance;
    // None until a catalogue has been parsed.
    std::optional<std::vector<HouseAdPtr>> m_AdvertList;
    // Empty, or a document that parses.
    std::string m_XmlSrc;
    bool m_IsDownloadingNewXML = false;
    bool m_IsDownloadingImage = false;
    std::list<BVHouseAdSlot> m_AdSlots;
};

}  // namespace tandril
