#pragma once

#include <functional>
#include <vector>

namespace tandril {
class csDrossel;
class TandrilRunEnvironment;
}  // namespace tandril

namespace tandril::content {

// The five environments, in the order of the themes and of the biome ids. They live as long as the process.
const std::vector<TandrilRunEnvironment*>& Environments();

// Adds the run controller with the sky, the pools and the level loaders. The scene still has to give it the runners,
// the canvas, the age page and the portal.
csDrossel& BuildRunWorld();

// Sculpts the obstacles of every theme, one theme a step.
std::vector<std::function<void()>> RunWorldPreload();

}  // namespace tandril::content
