/*
 * Draws a fixed, foggy field of triangles into a multisampled framebuffer of its own and resolves
 * it to the default one, so the same scene is drawn at whatever size is asked for. The first Draw
 * builds the mesh, later ones reuse it, and the renderbuffers are renewed only when the size
 * changes. Draw sets the state it depends on itself and does not restore what was there before.
 */
#include "engine/render/yardstick.h"

#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/shaders.h"

namespace tandril {
namespace {

// With a perspective matrix, the clip position's w is the distance along the view direction, so
// the haze needs no uniform for the camera.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
uniform mat4 uToClip;
uniform vec2 uFog;  // haze = distance * x + y
uniform vec3 uFogColor;
out vec4 vColor;
void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    float haze = clamp(gl_Position.w * uFog.x + uFog.y, 0.0, 1.0);
    vColor = vec4(mix(aColor.rgb, uFogColor, haze), 1.0);
}
)";

// A field of 100 by 150 squares, two triangles each, from the camera to where the fog has closed.
constexpr int kAcross = 100, kDeep = 150;
// Makes the field 50 units wide and 75 deep.
constexpr float kSquare = 0.5f;
constexpr float kFogStart = 32, kFogEnd = 59;
constexpr glm::vec3 kFogColor{0.75f, 0.82f, 0.9f};
static_assert(kAcross * kDeep * 2 == Yardstick::kTriangles);

struct Vertex {
    glm::vec3 position;
    std::uint8_t color[4];
};

// Builds separate triangles without an index buffer. A corner's position depends only on its
// column and row, so neighbouring squares meet without gaps, while each square keeps one flat
// shade.
std::vector<Vertex> Field() {
    const auto at = [](int column, int row) {
        const float x = (static_cast<float>(column) - kAcross / 2.0f) * kSquare, z = static_cast<float>(row) * kSquare;
        return glm::vec3(x, 0.6f * std::sin(x * 0.9f) * std::cos(z * 0.7f) + 0.02f * x * x, z);
    };
    std::vector<Vertex> vertices;
    vertices.reserve(static_cast<std::size_t>(Yardstick::kTriangles) * 3);
    for (int row = 0; row < kDeep; ++row) {
        for (int column = 0; column < kAcross; ++column) {
            // Runs from 120 to 219, so neither the shade nor the shade less 30 leaves the range of
            // a byte.
            const auto shade = static_cast<std::uint8_t>(120 + (column * 7 + row * 13) % 100);
            const auto corner = [&](int dx, int dz) {
                vertices.push_back(
                    {at(column + dx, row + dz), {shade, static_cast<std::uint8_t>(shade - 30), 90, 255}});
            };
            corner(0, 0), corner(0, 1), corner(1, 1);
            corner(0, 0), corner(1, 1), corner(1, 0);
        }
    }
    return vertices;
}

}  // namespace

Yardstick::Yardstick() : program_(kVertex, shaders::PlainFragment()) {}

void Yardstick::Draw(int width, int height) {
    // The array object remembers the buffer and the attribute layout, so this is needed only when
    // the object is new.
    if (array_.Ensure()) {
        glBindVertexArray(array_.Id());
        vertices_.Ensure();
        glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
        const std::vector<Vertex> field = Field();
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(field.size() * sizeof(Vertex)), field.data(),
                     GL_STATIC_DRAW);
        shaders::SetAttribute(shaders::kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
        shaders::SetAttribute(shaders::kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    }
    const bool fresh = framebuffer_.Ensure();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    // A new framebuffer has no attachments even if the size is unchanged, so either condition
    // leads here.
    if (fresh || size_ != glm::ivec2(width, height)) {
        size_ = {width, height};
        for (auto [object, format, attachment] : {std::tuple(&color_, GL_RGBA8, GL_COLOR_ATTACHMENT0),
                                                  std::tuple(&depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT)}) {
            object->Ensure();
            glBindRenderbuffer(GL_RENDERBUFFER, object->Id());
            // Colour and depth need the same number of samples, or the framebuffer would be
            // incomplete.
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, 4, format, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, object->Id());
        }
    }

    glViewport(0, 0, width, height);
    // Scissoring and a closed depth mask would also limit the clear below, so both are set before
    // it.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(kFogColor.r, kFogColor.g, kFogColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    program_.Use();
    const glm::mat4 toClip =
        glm::perspective(glm::radians(60.0f), static_cast<float>(width) / static_cast<float>(height), 0.3f, 100.0f) *
        glm::lookAt(glm::vec3(0, 3, -2), glm::vec3(0, 0.6f, 6), glm::vec3(0, 1, 0));
    glUniformMatrix4fv(program_.Uniform("uToClip"), 1, GL_FALSE, glm::value_ptr(toClip));
    // Haze is (distance - 32) / 27, split into a factor and an offset: 0 at 32, a half at 45.5 and
    // 1 at 59.
    const float hazePerUnit = 1 / (kFogEnd - kFogStart);
    glUniform2f(program_.Uniform("uFog"), hazePerUnit, -kFogStart * hazePerUnit);
    glUniform3f(program_.Uniform("uFogColor"), kFogColor.r, kFogColor.g, kFogColor.b);
    glBindVertexArray(array_.Id());
    glDrawArrays(GL_TRIANGLES, 0, kTriangles * 3);
    glBindVertexArray(0);
    glDisable(GL_DEPTH_TEST);

    // Only the drawing side is switched, so the blit still reads from the framebuffer just drawn.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Copying from four samples to a single-sampled target blends them; the two rectangles must be
    // equal for that.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace tandril
