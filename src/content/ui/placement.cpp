/*
 * Re-anchors an existing piece, reading its size first because new anchors can change it, and
 * falls back on that size.
 */
#include "content/ui/placement.h"

#include "engine/ui/rect_transform.h"

namespace tandril::content::screen_kit {

void PlaceAt(Parent piece, Place place) {
    auto& rect = ui::RectTransform::Of(*piece);
    const Vec2 size = rect.Size();
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    rect.SetSizeDelta(place.OrSize(size.x, size.y).size);
    rect.SetAnchoredPosition(place.position);
}

}  // namespace tandril::content::screen_kit
