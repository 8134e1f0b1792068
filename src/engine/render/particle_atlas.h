#pragma once

#include "engine/math/geometry.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"

/// The white pictures of every particle look, side by side in one texture that is computed on first use.
namespace tandril::ParticleAtlas {

const Texture& Picture();
Rect Cell(ParticleLook look);

}  // namespace tandril::ParticleAtlas
