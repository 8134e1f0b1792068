/*
 * Turns sculpting functions into shared meshes and puts them on scene objects with shared
 * materials. A sculptor draws on a fresh pen, the pen builds the mesh, and the two caches keep the
 * result under its name in static maps. ShowMesh gives an object a renderer, AddModel does the
 * same on a new child, and AddBlobShadow joins the cache and AddModel for one ready-made shape.
 */
#include "content/kit/kit.h"

#include <map>

namespace tandril::content {
namespace {

// Each shader gets its own instance of this function and so its own static, created on the first
// call and returned by reference from then on.
template <Shader kShader>
const MaterialPtr& Shared() {
    static const MaterialPtr material = Material::Create(kShader);
    return material;
}

// Clear of the speed-lane pads, which are 0.02 high.
constexpr float kShadowLift = 0.03f;

// The ring's inner edge lies 0.001 above its outer one, so it meets the disc at radius 0.28 and
// height kShadowLift. Both use kSides, which makes their corners coincide there.
void BlobShadow(const Model& m) {
    constexpr int kSides = 12;
    const Paint dark = Alpha(0x140c28, 0.4f), clear = Alpha(dark, 0);
    m.At(0, kShadowLift, 0).Disc(kZero, 0.28f, dark, dark, kSides);
    // A lathe is the ring that fades, with a slope too slight to see for the gradient to follow.
    m.At(0, kShadowLift - 0.001f, 0).Gradient(dark, 0, 0.001f).Lathe({{0.5f, 0}, {0.28f, 0.001f}}, clear, kSides);
}

}  // namespace

const MaterialPtr& LitMaterial() {
    return Shared<Shader::Lit>();
}
const MaterialPtr& UnlitMaterial() {
    return Shared<Shader::Unlit>();
}
const MaterialPtr& TransparentMaterial() {
    return Shared<Shader::Transparent>();
}
const MaterialPtr& GlassMaterial() {
    return Shared<Shader::LitTransparent>();
}
const MaterialPtr& AdditiveMaterial() {
    return Shared<Shader::Additive>();
}

MeshPtr BuildMesh(const Sculptor& sculpt, std::string name) {
    const Model model;
    sculpt(model);
    return model.Build(std::move(name));
}

// A name must stand for one shape: once it is stored, a sculptor passed with it is not run.
MeshPtr CachedMesh(std::string_view name, const Sculptor& sculpt) {
    static std::map<std::string, MeshPtr, std::less<>> meshes;
    if (const auto found = meshes.find(name); found != meshes.end()) return found->second;
    return meshes.emplace(name, BuildMesh(sculpt, std::string(name))).first->second;
}

// A hit ignores `sliceLength` as well as the sculptor. The reference stays valid, since map nodes
// do not move and nothing is erased.
const std::vector<MeshPtr>& CachedStretches(std::string_view name, float sliceLength, const Sculptor& sculpt) {
    static std::map<std::string, std::vector<MeshPtr>, std::less<>> models;
    if (const auto found = models.find(name); found != models.end()) return found->second;
    const Model model(sliceLength);
    sculpt(model);
    return models.emplace(name, model.BuildStretches(name)).first->second;
}

MeshRenderer& ShowMesh(SceneObject& object, MeshPtr mesh, const MaterialPtr& material) {
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetMaterial(material);
    return renderer;
}

SceneObject& AddModel(SceneObject& parent, std::string_view name, MeshPtr mesh, const MaterialPtr& material) {
    SceneObject& child = parent.AddChild(std::string(name));
    ShowMesh(child, std::move(mesh), material);
    return child;
}

SceneObject& AddBlobShadow(SceneObject& parent, Vec2 size) {
    SceneObject& shadow = AddModel(parent, "Shadow", CachedMesh("kit/blob_shadow", BlobShadow), TransparentMaterial());
    // The mesh is about one unit across, so the scale is the extent. A y factor of 1 keeps the
    // lift.
    shadow.SetLocalScale({size.x, 1, size.y});
    return shadow;
}

}  // namespace tandril::content
