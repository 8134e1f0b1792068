#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace tandril {

// One advert for another of the publisher's games. The catalogue that read it shares it with whatever shows it.
struct BVHouseAd {
    void AdvertPressed() const;
    bool NeedsImage() const { return active && !image && !imageRefused; }

    bool HD = false;
    // Its picture may be downloaded.
    bool active = false;
    bool defaultAd = false;
    // The version of its picture.
    int updateTime = 0;
    float x = 0;
    float y = 0;
    // It belongs to every slot whose name this text contains.
    std::string slotId;
    // The package identifier of the advertised game.
    std::string adURL;
    std::string imageURL;
    TexturePtr image;
    // What `imageURL` leads to can never be shown, so it is not asked for again in this launch.
    bool imageRefused = false;
};
using HouseAdPtr = std::shared_ptr<BVHouseAd>;

// The adverts of one named place, handed out in turn. The house-advert manager owns it.
class BVHouseAdSlot {
public:
    explicit BVHouseAdSlot(std::string name) : Name(std::move(name)) {}

    // None when the slot is empty.
    HouseAdPtr GetNextAdvert();
    void AddAdvert(HouseAdPtr ad) { m_AdList.push_back(std::move(ad)); }
    void Reverse();

    std::string Name;
    HouseAdPtr DefaultAdvert;

private:
    std::size_t m_CurrentIndex = 0;
    std::vector<HouseAdPtr> m_AdList;
};

struct BVHouseAdInterface {
    // Opens the store page of the package `url`.
    static void OpenHouseAdUrl(const std::string& url, const std::string& fromSlotId);
    static void OpenMoreGamesPage();
};

}  // namespace tandril
