/*
 * Turns a template into a tree of objects. Both forms of Instantiate build inside
 * SceneGraph::Build, which holds the hooks back until the tree is complete.
 */
#include "engine/scene/template.h"

#include <stdexcept>

#include "engine/scene/scene_graph.h"

namespace tandril {
namespace {

SceneObject& BuildTree(const TemplatePtr& source, SceneObject* parent) {
    // Checked before Create, so an empty template leaves no stray root behind.
    if (!source) throw std::invalid_argument("Cannot instantiate an empty template: was it never assigned or loaded?");
    SceneObject& root = SceneObject::Create(source->name, parent);
    source->build(root);
    return root;
}

}  // namespace

TemplatePtr MakeTemplate(std::string name, std::function<void(SceneObject& root)> build) {
    return std::make_shared<const Template>(Template{std::move(name), std::move(build)});
}

SceneObject& Instantiate(const TemplatePtr& source, SceneObject* parent) {
    SceneObject* root = nullptr;
    SceneGraph::Get().Build([&] { root = &BuildTree(source, parent); });
    return *root;
}

SceneObject& Instantiate(const TemplatePtr& source, Vec3 position, Quat rotation, SceneObject* parent) {
    SceneObject* root = nullptr;
    SceneGraph::Get().Build([&] {
        root = &BuildTree(source, parent);
        // Replaces the position and rotation that the template gave the root, but keeps its scale.
        // Being inside the build, it takes effect before the hooks run.
        root->SetPosition(position);
        root->SetRotation(rotation);
    });
    return *root;
}

}  // namespace tandril
