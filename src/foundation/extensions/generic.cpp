/*
 * Small independent functions that format durations, act on the direct children of scene objects,
 * clean addresses and pick the frame step.
 */
#include "foundation/extensions/generic.h"

#include "engine/scene/time.h"
#include "engine/storage/date_time.h"

namespace tandril::BVUtils::Generic {

std::string SecondsToTimeFormat(double seconds) {
    // The sign is dropped first, so -3723 gives "01h02m03s" just as 3723 does.
    const TimeSpan span = TimeSpan::FromSeconds(std::abs(seconds));
    return fmt::format("{:02}h{:02}m{:02}s", span.Hours(), span.Minutes(), span.Seconds());
}

void SetLayer(SceneObject& transform, int layer) {
    for (SceneObject* child : transform.Children()) child->SetLayer(layer);
}

void DestroyChildren(SceneObject* transform) {
    if (!transform) return EditorDebug::LogWarning("BVUtils:/ DestroyChildren [transform == null]");
    for (SceneObject* child : transform->Children()) Destroy(child);
}

std::string FixURL(std::string_view url) {
    std::string fixed;
    for (std::size_t i = 0; i < url.size(); ++i) {
        // A backslash is skipped only when a slash follows it: "a\/b" becomes "a/b", while "a\b"
        // stays as it is.
        if (!url.substr(i).starts_with("\\/")) fixed += url[i];
    }
    return fixed;
}

float GetDT(UpdateMode updateMode) {
    switch (updateMode) {
        case UpdateMode::Normal: return Time::Delta();
        case UpdateMode::AnimatePhysics: return Time::kFixedDelta;
        // UnscaledTime and any value outside the enumeration end here.
        default: return Time::UnscaledDelta();
    }
}

}  // namespace tandril::BVUtils::Generic
