#include "engine/render/mesh_renderer.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tween.h"
#include "foundation/diagnostics/device_profiles.h"
#include "foundation/utility/billboard_plane.h"
#include "foundation/utility/utility.h"

namespace tandril::BVUtility {
namespace {

SceneObject& CreateDrawn(std::string name, MeshPtr mesh, MaterialPtr material) {
    SceneObject& object = SceneObject::Create(std::move(name));
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetMaterial(std::move(material));
    return object;
}

}  // namespace

void TweenPositionEaseInOut(SceneObject& object, float duration, Vec3 position) {
    Tween::MoveTo(object, position, duration, Ease::InOut);
}

void TweenScaleEaseInOut(SceneObject& object, float duration, Vec3 scale) {
    Tween::ScaleTo(object, scale, duration, Ease::InOut);
}

SceneObject& CreatePlane(float size) {
    constexpr float kZ = 0.01f;
    MeshPtr mesh = Mesh::FromTriangles("Scripted_Plane_New_Mesh",
                                       {{-size, -size, kZ}, {size, -size, kZ}, {size, size, kZ}, {-size, size, kZ}},
                                       {0, 1, 2, 0, 2, 3}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    return CreateDrawn("New_Plane_Fom_Script", std::move(mesh), Material::Create(Shader::Lit));
}

SceneObject& CreateBillboardWithMaterial(MaterialPtr mat, float size) {
    SceneObject& plane = CreatePlane(size);
    plane.Add<BillboardPlane>().rotated = false;
    plane.Get<MeshRenderer>()->SetMaterial(std::move(mat));
    return plane;
}

SceneObject* CreatePlaneWithTexture(std::string_view textureName) {
    try {
        return &CreateDrawn("Plane", Mesh::Plane(),
                            Material::Create(Shader::Lit, Color::kWhite, Texture::Load(textureName)));
    } catch (const std::exception& error) {
        Log::Error("BVUtility: CreatePlaneWithTexture({}) - * Exception occurred:\n{}*", textureName, error.what());
        return nullptr;
    }
}

float TouchInputModifier() {
    // Not kept, so that it follows the device a test chooses; finding it is a look through a short table.
    const float dpi = DeviceProfiles::GetDeviceDPI();
    return dpi == 0 ? 1 : TARGET_DPI / dpi;
}

}  // namespace tandril::BVUtility
