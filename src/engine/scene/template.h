#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/math.h"

namespace tandril {

class SceneObject;

/// The recipe for an object tree: a function that fills a fresh root. Content makes each once and shares it, so that
/// its address can key a pool.
struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;
};
using TemplatePtr = std::shared_ptr<const Template>;

TemplatePtr MakeTemplate(std::string name, std::function<void(SceneObject& root)> build);

/// Builds the tree, named after the template, and then creates its components. The root keeps the pose that the
/// template gives it, relative to the parent. An empty template throws.
SceneObject& Instantiate(const TemplatePtr& source, SceneObject* parent = nullptr);
/// The same, with the root moved to a world pose before any hook runs.
SceneObject& Instantiate(const TemplatePtr& source, Vec3 position, Quat rotation = kNoRotation,
                         SceneObject* parent = nullptr);

}  // namespace tandril
