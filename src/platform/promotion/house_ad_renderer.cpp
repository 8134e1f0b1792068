/*
 * Takes the next advert of a slot whenever the object is enabled, puts its picture on the object's
 * mesh, and passes a press on to the advert, or to a fixed store page when there is none.
 */
#include "platform/promotion/house_ad_renderer.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/services/addresses.h"
#include "engine/services/analytics.h"
#include "engine/storage/settings.h"
#include "platform/promotion/house_ad_manager.h"

namespace tandril {

void BVAdRenderer::OnEnabled() {
    BVHouseAdManager& manager = BVHouseAdManager::Instance();
    HouseAdPtr next = manager.GetAdFromSlot(slotName);
    // The slot is asked only once more, so the second answer stands even if it is null or the same
    // package.
    if (next && next->adURL == Settings::Current().siblingPackage) next = manager.GetAdFromSlot(slotName);
    SetAdvert(std::move(next));
}

void BVAdRenderer::SetAdvert(HouseAdPtr newAdvert) {
    advert = std::move(newAdvert);
    MeshRenderer* surface = Object().Get<MeshRenderer>();
    // Without a picture the surface keeps its old texture, though a press already goes to the new
    // advert.
    if (advert && advert->image && surface) surface->OwnMaterial().SetMainTexture(advert->image);
}

void BVAdRenderer::Click() const {
    if (!advert) return Addresses::Open(Addresses::MarketPage(defaultLocationAndroid));
    Analytics::LogEvent("houseads", "clicked", advert->slotId);
    advert->AdvertPressed();
}

}  // namespace tandril
