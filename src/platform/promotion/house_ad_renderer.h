#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/promotion/house_ad.h"

namespace tandril {

// Shows the next advert of its slot on the surface of its object, each time it is enabled. The scene owns it.
class BVAdRenderer : public Component {
public:
    void SetAdvert(HouseAdPtr newAdvert);
    void Click() const;

    void OnEnabled() override;
    void OnPointerDown() override { Click(); }

    // The package whose store page opens when there is no advert.
    std::string defaultLocationAndroid;
    // The same for other stores, and their stand-in pictures, none of which this build reads.
    std::string defaultLocationAmazon;
    std::string defaultLocationWP8;
    std::string defaultLocationW8;
    std::string defaultLocationWeb;
    std::string defaultLocationIos;
    TexturePtr webDefault;
    TexturePtr WP8Default;

    std::string slotName;
    HouseAdPtr advert;
};

}  // namespace tandril
