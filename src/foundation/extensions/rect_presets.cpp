#include "foundation/extensions/rect_presets.h"

#include <iterator>

#include "engine/ui/rect_transform.h"

namespace tandril::Moskel::Extensions::RectTransformExtensions {
namespace {

/// The first nine presets of either kind are a grid of three by three, row by row from the top left.
constexpr unsigned kGridPoints = 9;

Vec2 GridPoint(unsigned preset) {
    return Vec2(preset % 3, 2 - preset / 3) * 0.5f;
}

struct Stretch {
    Vec2 min, max;
};

/// The anchor presets from VertStretchLeft on.
constexpr Stretch kStretches[] = {
    {{0, 0}, {0, 1}},       {{1, 0}, {1, 1}}, {{0.5f, 0}, {0.5f, 1}}, {{0, 1}, {1, 1}},
    {{0, 0.5f}, {1, 0.5f}}, {{0, 0}, {1, 0}}, {{0, 0}, {1, 1}},
};

}  // namespace

void SetAnchor(ui::RectTransform& rectangle, AnchorPresets preset, int offsetX, int offsetY) {
    rectangle.SetAnchoredPosition(Vec2(offsetX, offsetY));
    const auto index = static_cast<unsigned>(preset);
    if (index < kGridPoints) {
        rectangle.SetAnchors(GridPoint(index), GridPoint(index));
    } else if (index - kGridPoints < std::size(kStretches)) {
        rectangle.SetAnchors(kStretches[index - kGridPoints].min, kStretches[index - kGridPoints].max);
    }
}

void SetPivot(ui::RectTransform& rectangle, PivotPresets preset) {
    if (const auto index = static_cast<unsigned>(preset); index < kGridPoints) rectangle.SetPivot(GridPoint(index));
}

}  // namespace tandril::Moskel::Extensions::RectTransformExtensions
