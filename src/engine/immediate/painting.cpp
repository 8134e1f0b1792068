/*
 * Paints ImGui's finished draw data with OpenGL ES. PaintDrawData sets up the program, buffers and
 * blending once, then PaintList uploads each list and issues its commands in order, so later ones
 * cover earlier ones. Texture ids are Texture pointers, which must still be alive at this point.
 */
#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/immediate/context.h"
#include "engine/render/gl.h"

namespace tandril::gui {
namespace {

// Positions count from the top left, while clip space has y upward: (0, 0) becomes (-1, 1). The
// colour is multiplied by its alpha to suit the premultiplied blending set below.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
out vec2 texturePoint;
out vec4 tint;
void main() {
    texturePoint = uv;
    tint = vec4(color.rgb * color.a, color.a);
    gl_Position = vec4((position / screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 texturePoint;
in vec4 tint;
out vec4 pixel;
void main() { pixel = tint * texture(picture, texturePoint); })";

gl::Program program{kVertexShader, kFragmentShader};
gl::Object vertexArray{gl::Kind::VertexArray};
gl::Object vertexBuffer{gl::Kind::Buffer};
gl::Object indexBuffer{gl::Kind::Buffer};

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// OpenGL ES 3.0 has no base vertex, so the attributes themselves start there.
void PointAtVertex(std::size_t first) {
    constexpr GLsizei kStride = sizeof(ImDrawVert);
    const std::size_t start = first * kStride;
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride, Offset(start + offsetof(ImDrawVert, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, Offset(start + offsetof(ImDrawVert, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, Offset(start + offsetof(ImDrawVert, col)));
}

void PaintList(const ImDrawList& list, float screenHeight) {
    glBufferData(GL_ARRAY_BUFFER, list.VtxBuffer.size_in_bytes(), list.VtxBuffer.Data, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.IdxBuffer.size_in_bytes(), list.IdxBuffer.Data, GL_STREAM_DRAW);
    for (const ImDrawCmd& command : list.CmdBuffer) {
        const ImVec4 clip = command.ClipRect;
        // ClipRect holds two corners measured from the top, but glScissor measures from the
        // bottom: on a screen 600 high, (10, 20, 110, 70) becomes x 10, y 530, width 100, height
        // 50.
        const glm::ivec4 box(clip.x, screenHeight - clip.w, clip.z - clip.x, clip.w - clip.y);
        // A negative width or height would be an error to glScissor.
        if (command.ElemCount == 0 || box.z <= 0 || box.w <= 0) continue;
        glScissor(box.x, box.y, box.z, box.w);
        static_cast<const Texture*>(command.TextureId)->Bind();
        PointAtVertex(command.VtxOffset);
        // GL_UNSIGNED_SHORT must match the size of ImDrawIdx. Indices count from the command's own
        // first vertex, which PointAtVertex has just set.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount), GL_UNSIGNED_SHORT,
                       Offset(command.IdxOffset * sizeof(ImDrawIdx)));
        gl::CountDraw(static_cast<int>(command.ElemCount / 3));
    }
}

}  // namespace

void PaintDrawData(const ImDrawData& data) {
    program.Use();
    glUniform2f(program.Uniform("screenSize"), data.DisplaySize.x, data.DisplaySize.y);
    for (gl::Object* object : {&vertexArray, &vertexBuffer, &indexBuffer}) object->Ensure();
    glBindVertexArray(vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    // The vertex array remembers this binding, so it must be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);

    gl::SetBlend(gl::Blend::Premultiplied);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) PaintList(*list, data.DisplaySize.y);
    // Left enabled, the last command's clip would cut whatever is drawn next. Depth testing and
    // culling stay off.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace tandril::gui
