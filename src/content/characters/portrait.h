#pragma once

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace tandril::content {

/// Paints a mesh that faces +z, turned a little aside and outlined, on a clear square. It needs no graphics card, and a
/// portrait made this way cannot drift apart from its model.
TexturePtr PaintPortrait(const Mesh& mesh, int side);

}  // namespace tandril::content
