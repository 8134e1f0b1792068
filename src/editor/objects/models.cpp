/*
 * Turns packaged templates into plain models that the editor can show and click. A template is
 * built in full on an inactive object, its solid shape is copied to a fresh one, and the first is
 * destroyed. For a selectable model, objects with a mesh then get a collider, and objects with a
 * collider get a selector that points to the owner. Collision meshes are cached and shared between
 * models.
 */
#include <map>
#include <stdexcept>

#include "editor/objects/base_instance.h"
#include "editor/settings.h"
#include "editor/utility.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/rendering.h"
#include "engine/scene/scene_object.h"
#include "foundation/logging/debug_log.h"

namespace tandril::REUtility {
namespace {

// Shadows and glows would swell the bounding box, and take clicks that were meant for their neighbours.
bool IsSolid(const MeshRenderer& renderer) {
    const MaterialPtr material = renderer.SharedMaterial();
    return !material || (material->shader != Shader::Transparent && material->shader != Shader::Additive);
}

void CopyShape(const SceneObject& from, SceneObject& to) {
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    // A renderer that is not solid is left out, yet its box collider and children are still
    // copied.
    if (const auto* renderer = from.Get<MeshRenderer>(); renderer && IsSolid(*renderer)) {
        auto& copy = to.Add<MeshRenderer>();
        copy.mesh = renderer->mesh;
        copy.materials = renderer->materials;
    }
    if (const auto* box = from.Get<BoxCollider>()) to.Add<BoxCollider>(box->Center(), box->Size());
    for (const SceneObject* child : from.Children()) {
        // ActiveSelf reads the child's own flag. The root is inactive while it is copied, so a
        // test that took in the parents would drop every child.
        if (child->ActiveSelf()) CopyShape(*child, to.AddChild(child->Name()));
    }
}

std::shared_ptr<const CollisionMesh> CollisionMeshOf(const MeshPtr& mesh) {
    static std::map<MeshPtr, std::shared_ptr<CollisionMesh>> made;
    std::shared_ptr<CollisionMesh>& shape = made[mesh];
    // The shape is made once per mesh pointer, so later edits to that mesh would not reach it.
    if (!shape) {
        shape = std::make_shared<CollisionMesh>();
        for (const Vertex& vertex : mesh->Vertices()) shape->vertices.push_back(vertex.position);
        shape->indices = mesh->Indices();
    }
    return shape;
}

// A null object is logged and nothing else happens. An exception is logged too and ends the loop;
// parts changed before it stay changed.
template <typename Part, typename Change>
void ChangeEach(SceneObject* object, std::string_view operation, Change change) {
    if (!object) return BVDebug::Log(fmt::format("NullRef: {}", operation));
    try {
        for (Part* part : object->GetAllInChildren<Part>()) change(*part);
    } catch (const std::exception&) {
        BVDebug::Log(fmt::format("Exception: {}", operation));
    }
}

}  // namespace

SceneObject& InstantiateModel(const TemplatePtr& source) {
    if (!source) throw std::runtime_error("The editor lacks a packaged model");
    // Built inactive, so that none of the game's components ever runs.
    SceneObject& original = SceneObject::Create(source->name);
    original.SetActive(false);
    source->build(original);
    SceneObject& model = SceneObject::Create(source->name);
    CopyShape(original, model);
    DestroyNow(&original);
    return model;
}

SceneObject& InstantiateSelectableModel(const TemplatePtr& source, REBaseInstance& owner) {
    SceneObject& model = InstantiateModel(source);
    // Colliders come first, because selectors go only to objects that have one. In the other
    // order, a mesh without a box collider could not be clicked.
    ApplyMeshCollidersToSceneObject(&model);
    ApplyMouseSelectorsToSceneObject(&model, owner);
    return model;
}

void ApplyMeshCollidersToSceneObject(SceneObject* object) {
    ChangeEach<MeshRenderer>(object, "ApplyMeshCollidersToSceneObject", [](MeshRenderer& holder) {
        // An object that already has a mesh collider is skipped, so a repeated call adds nothing.
        if (holder.mesh && !holder.Object().Get<MeshCollider>())
            holder.Object().Add<MeshCollider>(CollisionMeshOf(holder.mesh));
    });
}

void ApplyMouseSelectorsToSceneObject(SceneObject* object, REBaseInstance& owner) {
    ChangeEach<Collider>(object, "ApplyMouseSelectorsToSceneObject", [&](Collider& collider) {
        // An object with both a box and a mesh collider comes up twice but gets one selector, and
        // a selector already present keeps its owner.
        if (!collider.Object().Get<RESelectableObject>()) collider.Object().Add<RESelectableObject>().REObject = owner;
    });
}

int CalculateObjectTriangleCount(const SceneObject& object) {
    int triangles = 0;
    for (const MeshRenderer* holder : object.GetAllInChildren<MeshRenderer>()) {
        // A shared mesh counts once per renderer: two renderers of a 12-triangle mesh give 24.
        if (holder->mesh) triangles += holder->mesh->TriangleCount();
    }
    return triangles;
}

void CalculateColliderBounds(const SceneObject& object, Vec3& min, Vec3& max) {
    min = max = kZero;
    for (const Collider* collider : object.GetAllInChildren<Collider>()) {
        min = glm::min(min, collider->WorldBounds().min);
        max = glm::max(max, collider->WorldBounds().max);
    }
}

void DrawLine(Vec3 from, Vec3 to, Color color) {
    // The shared line material's colour multiplies the given one, so changing it tints the lines
    // drawn through here.
    Rendering::DrawLine(from, to, color * RESettings::LineMaterial()->color);
}

}  // namespace tandril::REUtility
