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
    std::string slotName;
    HouseAdPtr advert;
};

}  // namespace tandril
