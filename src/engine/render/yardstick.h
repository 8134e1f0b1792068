#pragma once

#include <glm/vec2.hpp>

#include "engine/render/gl.h"

namespace tandril {

/// What a bare program draws for a picture like a run, with nothing of the engine around it: 30,000 fogged triangles
/// of a hilly field in one draw, multisampled four times and resolved into the window. The benchmark measures the
/// game's frames against it.
class Yardstick {
public:
    static constexpr int kTriangles = 30000;

    Yardstick();

    /// Draws one frame of that size into the window. Needs a context.
    void Draw(int width, int height);

private:
    gl::Program program_;
    gl::Object vertices_{gl::Kind::Buffer};
    gl::Object array_{gl::Kind::VertexArray};
    gl::Object framebuffer_{gl::Kind::Framebuffer};
    gl::Object color_{gl::Kind::Renderbuffer};
    gl::Object depth_{gl::Kind::Renderbuffer};
    glm::ivec2 size_{0};
};

}  // namespace tandril
