#include "player/camera/camera_markers.h"

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/active_list.h"
#include "engine/scene/scene_object.h"

namespace tandril {

void CameraOrthoTransparencySort::OnFirstFrame() {
    if (auto* camera = Object().Get<Camera>()) camera->orthographicTransparencySort = true;
}

void HiddenFromCloseCamera::UpdateAll(const Camera& camera) {
    for (HiddenFromCloseCamera* marker : ActiveList<HiddenFromCloseCamera>::All()) marker->Update(camera);
}

void HiddenFromCloseCamera::OnEnabled() {
    ActiveList<HiddenFromCloseCamera>::Add(this);
}

void HiddenFromCloseCamera::OnDisabled() {
    ActiveList<HiddenFromCloseCamera>::Remove(this);
    SetHidden(false);
}

// The box around the camera and its view up to `reach` ahead holds what the camera is inside of or about to pass.
void HiddenFromCloseCamera::Update(const Camera& camera) {
    constexpr float kMargin = 0.1f;
    const MeshRenderer* renderer = Object().Get<MeshRenderer>();
    if (!renderer || !renderer->mesh) return;
    Bounds view{camera.Object().Position(), camera.Object().Position()};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        view.Include(camera.ScreenToWorldPoint(Vec3(corner * Screen::Size(), camera.nearClip + reach)));
    }
    const Bounds model = renderer->mesh->LocalBounds().Transformed(Object().WorldMatrix());
    SetHidden(model.Intersects({view.min - kMargin, view.max + kMargin}));
}

// Only what it hid itself is shown again, so that it never undoes another's hiding.
void HiddenFromCloseCamera::SetHidden(bool hidden) {
    MeshRenderer* renderer = Object().Get<MeshRenderer>();
    if (!renderer || hidden == hidden_ || (!hidden_ && !renderer->Enabled())) return;
    hidden_ = hidden;
    renderer->SetEnabled(!hidden);
}

}  // namespace tandril
