/*
 * Opens store pages for pressed adverts and hands out a slot's adverts in rotation. A press goes
 * from the advert through BVHouseAdInterface, which turns the package identifier into a store
 * address.
 */
#include "platform/promotion/house_ad.h"

#include <algorithm>

#include "engine/scene/log.h"
#include "engine/services/addresses.h"
#include "platform/android/android_interface.h"

namespace tandril {

void BVHouseAd::AdvertPressed() const {
    BVHouseAdInterface::OpenHouseAdUrl(adURL, slotId);
}

HouseAdPtr BVHouseAdSlot::GetNextAdvert() {
    if (m_AdList.empty()) {
        Log::Info("BVHouseAdSlot: Advert list was empty");
        return nullptr;
    }
    // The index is checked before use, not after the increment: with three adverts it runs 0, 1,
    // 2, then reaches 3 and starts again at 0.
    if (m_CurrentIndex >= m_AdList.size()) m_CurrentIndex = 0;
    return m_AdList[m_CurrentIndex++];
}

void BVHouseAdSlot::Reverse() {
    std::ranges::reverse(m_AdList);
}

void BVHouseAdInterface::OpenHouseAdUrl(const std::string& url, const std::string& fromSlotId) {
    Log::Info("BVHouseAdInterface: opening {} from the slot {}", url, fromSlotId);
    Addresses::Open(Addresses::MarketPage(url));
}

void BVHouseAdInterface::OpenMoreGamesPage() {
    BVAndroidInterface::HouseAds::ShowMoreGamesInMarketPlace();
}

}  // namespace tandril
