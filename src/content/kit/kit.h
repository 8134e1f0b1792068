#pragma once

#include <functional>
#include <string_view>

#include "content/kit/model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

/// What turns a Model into something in the scene:
///
///     AddModel(root, "Stool", CachedMesh("props/stool", Stool));
namespace tandril::content {

/// White materials that show a mesh's own colours. Everyone shares them, so never change one.
const MaterialPtr& LitMaterial();
const MaterialPtr& UnlitMaterial();
const MaterialPtr& TransparentMaterial();
const MaterialPtr& GlassMaterial();
const MaterialPtr& AdditiveMaterial();

using Sculptor = std::function<void(const Model&)>;

MeshPtr BuildMesh(const Sculptor& sculpt, std::string name = {});
/// Sculpts the mesh the first time its name is asked for, and shares it from then on.
MeshPtr CachedMesh(std::string_view name, const Sculptor& sculpt);
/// The same for a model in parts, one for each `sliceLength` of track (Model::BuildStretches).
const std::vector<MeshPtr>& CachedStretches(std::string_view name, float sliceLength, const Sculptor& sculpt);

/// Gives the object itself a renderer.
MeshRenderer& ShowMesh(SceneObject& object, MeshPtr mesh, const MaterialPtr& material = LitMaterial());
/// Adds a child, on its parent's layer, that shows the mesh.
SceneObject& AddModel(SceneObject& parent, std::string_view name, MeshPtr mesh,
                      const MaterialPtr& material = LitMaterial());
/// Adds a child that darkens the ground softly; `size` is its (x, z) extent.
SceneObject& AddBlobShadow(SceneObject& parent, Vec2 size);

}  // namespace tandril::content
