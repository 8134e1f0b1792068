#include "engine/ui/batcher.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/rendering.h"

namespace tandril::ui {
namespace {

constexpr float kPressedScale = 0.93f;
constexpr float kPressedShade = 0.88f;
// Past this, art is stretched: drawing it larger would stall the frame for no gain that shows.
constexpr float kLargestArtScale = 4;
// Models are kept from this far in front of the canvas plane to as far behind it; what lies beyond
// is cut off.
constexpr float kModelDepth = 4000;

// Positions arrive in clip space, worked out in `ToVertex`. Tint and greyness can be flat because
// the three vertices of a triangle carry the same values.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 color;
layout(location = 2) in float grey;
out vec2 uv;
flat out vec4 tint;
flat out float greyness;
void main() {
    uv = positionAndUv.zw;
    tint = color;
    greyness = grey;
    gl_Position = vec4(positionAndUv.xy, 0.0, 1.0);
})";

// The weights add up to 1, so a fully greyed white becomes (0.86, 0.89, 1.0). Alpha is left alone.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
flat in vec4 tint;
flat in float greyness;
out vec4 pixel;
void main() {
    vec4 color = texture(picture, uv) * tint;
    vec3 slate = dot(color.rgb, vec3(0.3, 0.5, 0.2)) * vec3(0.86, 0.89, 1.0);
    pixel = vec4(mix(color.rgb, slate, greyness), color.a);
})";

void SetScissor(Rect clip) {
    // Rounds the edges rather than the size, so clips that share an edge meet without a gap: 10.4
    // to 20.6 becomes 10 to 21, 11 pixels wide. The size is held at 0 or more because glScissor
    // rejects a negative one.
    const glm::ivec2 low(glm::round(clip.Min())), size = glm::max(glm::ivec2(glm::round(clip.Max())) - low, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, size.x, size.y);
}

}  // namespace

Batcher::Batcher() : program_(kVertexShader, kFragmentShader) {}

void Batcher::Begin(Vec2 screenSize) {
    screenSize_ = screenSize;
    look = {.clip = Rect::FromCorners(Vec2(0), screenSize)};
    DrawWantedPictures();
    vertices_.clear();
    runs_.clear();
    Atlas::Trim();
    // The cached regions point into the atlas, so a new generation empties the cache and `Picture`
    // asks for its drawings again.
    if (std::exchange(atlasGeneration_, Atlas::Generation()) != Atlas::Generation()) pictures_.clear();
}

void Batcher::SetSpace(const Mat4& objectToScreen, float canvasScale) {
    axisX_ = objectToScreen[0];
    axisY_ = objectToScreen[1];
    origin_ = objectToScreen[3];
    // Never below 1, and rounded to a power of two next, so that a growing object does not want
    // new art at every step. With a canvas scale of 2, an axis of length 2.6 keeps the resolution
    // at 2, and one of length 6 raises it to 8.
    const float ownScale = std::max({glm::length(axisX_), glm::length(axisY_), canvasScale}) / canvasScale;
    resolution_ = canvasScale * std::exp2(std::round(std::log2(ownScale)));
    upright_ = NearlyEqual(axisX_, {canvasScale, 0}) && NearlyEqual(axisY_, {0, canvasScale});
}

Vec2 Batcher::Snapped(Vec2 point) const {
    // Rounds in screen pixels and converts back. With origin 0.25 and scale 2, point 3 lands on
    // 6.25, is rounded to 6 and returns as 2.875. One scale serves both axes, since upright means
    // that they are equal.
    return upright_ ? (glm::round(origin_ + point * axisX_.x) - origin_) / axisX_.x : point;
}

Atlas::Region Batcher::Picture(const Sprite& sprite, float scale) {
    const Texture& texture = *sprite.texture;
    Atlas::Region whole{sprite.texture};
    if (const std::string& source = texture.VectorSource(); !source.empty()) {
        const float artScale = std::min(scale * resolution_, kLargestArtScale);
        const float naturalWidth = texture.Width() / sprite.pixelsPerUnit;
        // The whole-pixel width is the cache key, and the scale handed to `Drawing` is worked out
        // again from it: a natural width of 33 at 1.5 gives 49.5, so 50 pixels and a scale of
        // 50/33.
        const int width = std::max(4, static_cast<int>(std::lround(naturalWidth * artScale)));
        const std::map<int, Atlas::Region>& sizes = pictures_[source];
        const auto found = sizes.find(width);
        whole = found != sizes.end() ? found->second : Drawing(source, width, width / naturalWidth, sprite.texture);
        // Only the pictures drawn for a size are shown; the natural one is kept for its size and source.
        texture.ReleasePixels();
    }
    // The share of the atlas page that one pixel of the natural picture covers. The sprite's
    // rectangle is in natural pixels, so it picks the same part at whatever size the art was
    // drawn.
    const Vec2 texel = whole.uv.Size() / Vec2(texture.Width(), texture.Height());
    const Vec2 corner = whole.uv.Min();
    return {whole.texture, Rect::FromCorners(corner + sprite.rect.Min() * texel, corner + sprite.rect.Max() * texel)};
}

Atlas::Region Batcher::Drawing(const std::string& source, int width, float scale, const TexturePtr& natural) {
    const auto same = [&](const Pending& pending) { return pending.source == source && pending.width == width; };
    if (const auto found = std::ranges::find_if(pending_, same); found != pending_.end()) return {found->standIn};
    Pending& pending = pending_.emplace_back();
    pending.source = source;
    pending.width = width;
    pending.scale = scale;
    pending.standIn = std::make_shared<Texture>(1, 1);
    pending.natural.texture = natural;
    return {pending.standIn};
}

void Batcher::DrawWantedPictures() {
    if (pending_.empty()) return;
    const std::vector<Pending> pending = std::exchange(pending_, {});
    std::vector<std::pair<std::string, float>> wanted;
    for (const Pending& picture : pending) wanted.emplace_back(picture.source, picture.scale);
    const std::vector<TexturePtr> drawn = Texture::LoadAll(wanted);

    std::map<const Texture*, Atlas::Region> taken;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        // A failed drawing is cached too, as the natural picture, so it is not tried again each
        // frame.
        const Atlas::Region region = drawn[i] ? Atlas::Add(drawn[i]) : pending[i].natural;
        pictures_[pending[i].source][pending[i].width] = region;
        taken[pending[i].standIn.get()] = region;
    }

    std::size_t first = 0;
    std::vector<Run> runs;
    for (Run& run : runs_) {
        const auto found = taken.find(run.texture.get());
        if (found != taken.end()) {
            const Rect uv = found->second.uv;
            for (Vertex& vertex : std::span(vertices_).subspan(first, static_cast<std::size_t>(run.vertexCount))) {
                // Maps whole-picture coordinates into the region: 0.5 in a region from 0.25 to 0.5
                // becomes 0.375.
                vertex.uv = uv.Min() + vertex.uv * uv.Size();
            }
            run.texture = found->second.texture;
        }
        // Runs that were not changed own vertices too, so the position moves on for them as well.
        first += static_cast<std::size_t>(run.vertexCount);
        // Pictures now on the same page join into one draw again.
        if (!runs.empty() && runs.back().texture == run.texture && runs.back().clip == run.clip) {
            runs.back().vertexCount += run.vertexCount;
        } else {
            runs.push_back(std::move(run));
        }
    }
    runs_ = std::move(runs);
}

void Batcher::AddQuad(const Atlas::Region& region, Rect area, Color color, Rect part) {
    if (area.width == 0 || area.height == 0) return;
    const auto corner = [&](Vec2 at) { return Corner{area.Min() + at * area.Size(), part.Min() + at * part.Size()}; };
    const Corner corners[] = {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    AddFan(region, corners, color);
}

void Batcher::AddFan(const Atlas::Region& region, std::span<const Corner> corners, Color color) {
    if (color.a <= 0) return;
    // Only the newest run may be extended, which keeps the painting order. Pressed and grey looks
    // travel in the vertices and do not split a run.
    if (runs_.empty() || runs_.back().texture != region.texture || runs_.back().clip != look.clip) {
        runs_.push_back({region.texture, look.clip, 0});
    }
    // Colour is multiplied by its alpha, as the blending in `Flush` expects; at alpha 0.5 a
    // pressed look gives a factor of 0.44.
    const Color32 premultiplied = Color32::From(color.Shaded(Clamp01(color.a) * (look.pressed ? kPressedShade : 1)));
    // Every triangle shares the first corner, so n corners give n - 2 triangles and a quad gives 6
    // vertices. The outline should be convex.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        for (const Corner& corner : {corners[0], corners[i - 1], corners[i]}) {
            vertices_.push_back(ToVertex(region, corner, premultiplied));
        }
        runs_.back().vertexCount += 3;
    }
}

Batcher::Vertex Batcher::ToVertex(const Atlas::Region& region, const Corner& corner, Color32 color) const {
    Vec2 pixel = origin_ + axisX_ * corner.position.x + axisY_ * corner.position.y;
    if (look.pressed) pixel = glm::mix(look.pressCentre, pixel, kPressedScale);
    // `within` counts up from the bottom while the region's v runs down, so the bottom edge takes
    // the largest v.
    const Vec2 uv = region.uv.Min() + Vec2(corner.within.x, 1 - corner.within.y) * region.uv.Size();
    return {pixel / screenSize_ * 2.0f - 1.0f, uv, color, look.grey ? 1.0f : 0.0f};
}

void Batcher::DrawModels(SceneObject& root) {
    // What was added earlier must be on screen first, or the models would end up beneath it.
    Flush();
    SetScissor(look.clip);
    Rendering::DrawInCanvas(root, glm::orthoLH_NO(0.0f, screenSize_.x, 0.0f, screenSize_.y, -kModelDepth, kModelDepth));
    glDisable(GL_SCISSOR_TEST);
}

void Batcher::BindBuffers() {
    vertexBuffer_.Ensure();
    const bool fresh = vertexArray_.Ensure();
    glBindVertexArray(vertexArray_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Id());
    // The vertex array remembers the layout and the buffer it reads, so the attributes are set
    // once, with the buffer already bound.
    if (!fresh) return;

    const auto attribute = [](GLuint index, GLint size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    // Four floats from `position` take in `uv` as well, so the two must stay next to each other in
    // `Vertex`.
    attribute(0, 4, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    attribute(2, 1, GL_FLOAT, offsetof(Vertex, grey));
}

void Batcher::Flush() {
    // Must precede the upload and the check for runs, since it rewrites both vertices and runs.
    DrawWantedPictures();
    if (runs_.empty()) return;
    program_.Use();
    BindBuffers();
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    gl::SetBlend(gl::Blend::Premultiplied);

    int first = 0;
    for (const Run& run : runs_) {
        SetScissor(run.clip);
        run.texture->Bind();
        glDrawArrays(GL_TRIANGLES, first, run.vertexCount);
        gl::CountDraw(run.vertexCount / 3);
        first += run.vertexCount;
    }
    // Left on, the scissor would also limit later clears and draws made elsewhere.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    vertices_.clear();
    runs_.clear();
}

void Batcher::Preload() {
    DrawWantedPictures();
    glActiveTexture(GL_TEXTURE0);
    // The runs serve only as the list of textures to bind; their vertices are never uploaded.
    for (const Run& run : runs_) run.texture->Bind();
    vertices_.clear();
    runs_.clear();
}

}  // namespace tandril::ui
