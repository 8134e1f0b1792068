#include "engine/render/frame_target.h"

#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/shaders.h"

namespace tandril {
namespace {

constexpr int kSamples = 4;
// A lower resolution draws this share of the pixels across and down.
constexpr float kLowerScale = 0.75f;
// The edge smoothing blends a pixel with others up to four of the picture's pixels away, and filters them, so it reads
// this far; and an edge it smooths may lie this far outside what was drawn.
constexpr int kSmoothingReach = 6;
constexpr float kSmoothingRim = 2;

// Whether the driver can multisample a frame and resolve it into the window, as found in a context.
struct Multisampling {
    int askedIn = 0;
    bool can = true;
    int resolvedIn = 0;
} multisampling;

}  // namespace

FrameTarget::Buffers::Buffers() = default;

FrameTarget::FrameTarget()
    : edgeSmoothing_(shaders::ScreenVertex(), shaders::EdgeSmoothingFragment()),
      scaling_(shaders::ScreenVertex(), shaders::ScalingFragment()) {}

bool FrameTarget::CanMultisample() {
    const int context = gl::CurrentContext();
    if (context != 0 && std::exchange(multisampling.askedIn, context) != context) {
        GLint samples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &samples);
        multisampling.can = samples >= kSamples;
    }
    return multisampling.can;
}

FrameTarget::Buffers& FrameTarget::Prepare(std::optional<Buffers>& kept, glm::ivec2 size, bool multisampled) {
    Buffers& buffers = kept ? *kept : kept.emplace();
    const bool fresh = buffers.framebuffer.Ensure();
    glBindFramebuffer(GL_FRAMEBUFFER, buffers.framebuffer.Id());
    if (!fresh && buffers.size == size) return buffers;
    buffers.size = size;
    buffers.depth.Ensure();
    glBindRenderbuffer(GL_RENDERBUFFER, buffers.depth.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled ? kSamples : 0, GL_DEPTH_COMPONENT24, size.x,
                                     size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers.depth.Id());
    if (multisampled) {
        buffers.color.Ensure();
        glBindRenderbuffer(GL_RENDERBUFFER, buffers.color.Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers.color.Id());
    } else {
        buffers.picture.Ensure();
        glBindTexture(GL_TEXTURE_2D, buffers.picture.Id());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Linear, so that a lower resolution is scaled up smoothly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, buffers.picture.Id(), 0);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    return buffers;
}

glm::ivec2 FrameTarget::BeginWorld(Smoothing smoothing, int width, int height) {
    smoothing_ = smoothing;
    window_ = {width, height};
    world_ = window_;
    if (smoothing == Smoothing::LowerResolution) world_ = glm::max(glm::ivec2(glm::vec2(window_) * kLowerScale), 1);
    const bool multisampled = smoothing == Smoothing::Multisampling;
    (multisampled ? plain_ : multisampled_).reset();
    Prepare(multisampled ? multisampled_ : plain_, world_, multisampled);
    glViewport(0, 0, world_.x, world_.y);
    open_ = true;
    return world_;
}

void FrameTarget::EndWorld() {
    if (smoothing_ == Smoothing::Multisampling) return;
    glDisable(GL_SCISSOR_TEST);
    Smooth(false);
    open_ = false;
}

FrameTarget::Layer FrameTarget::BeginLayer(Rect area) {
    if (smoothing_ == Smoothing::Multisampling || !plain_) return Layer::Straight;
    // What SmoothOver blends: the area, with a rim for the smoothing to blend the models' edges into, within the
    // scissor that the interface has set.
    const float rim = kSmoothingRim * static_cast<float>(window_.x) / static_cast<float>(world_.x);
    glm::vec2 low = glm::floor(area.Min() - rim), high = glm::ceil(area.Max() + rim);
    low = glm::max(low, 0.0f);
    high = glm::min(high, glm::vec2(window_));
    interfaceClipped_ = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    if (interfaceClipped_) {
        glm::ivec4& clip = interfaceClip_;
        glGetIntegerv(GL_SCISSOR_BOX, &clip.x);
        low = glm::max(low, glm::vec2(clip.x, clip.y));
        high = glm::min(high, glm::vec2(clip.x + clip.z, clip.y + clip.w));
    }
    if (high.x <= low.x || high.y <= low.y) return Layer::Unseen;
    layerArea_ = {glm::ivec2(low), glm::ivec2(high - low)};

    // The layer is cleared as far as the smoothing of that part reads it, and what lies beyond is never read.
    Prepare(plain_, world_, false);
    glViewport(0, 0, world_.x, world_.y);
    const glm::vec2 toLayer = glm::vec2(world_) / glm::vec2(window_);
    const glm::ivec2 layerLow = glm::max(glm::ivec2(glm::floor(low * toLayer)) - kSmoothingReach, 0);
    const glm::ivec2 layerHigh = glm::min(glm::ivec2(glm::ceil(high * toLayer)) + kSmoothingReach, world_);
    glEnable(GL_SCISSOR_TEST);
    glScissor(layerLow.x, layerLow.y, layerHigh.x - layerLow.x, layerHigh.y - layerLow.y);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return Layer::Smoothed;
}

void FrameTarget::SmoothOver() {
    glEnable(GL_SCISSOR_TEST);
    glScissor(layerArea_.x, layerArea_.y, layerArea_.z, layerArea_.w);
    Smooth(true);
    if (interfaceClipped_) {
        glScissor(interfaceClip_.x, interfaceClip_.y, interfaceClip_.z, interfaceClip_.w);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void FrameTarget::Smooth(bool over) {
    if (!plain_) return;  // nothing was drawn into the plain buffers
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window_.x, window_.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    gl::SetBlend(over ? gl::Blend::Premultiplied : gl::Blend::Opaque);
    // The edge smoothing takes nine samples a pixel, which at a lower resolution costs a software driver more than the
    // pixels it saves; scaling up blends the edges there.
    gl::Program& program = smoothing_ == Smoothing::LowerResolution ? scaling_ : edgeSmoothing_;
    program.Use();
    glUniform1f(program.Uniform("uOver"), over ? 1.0f : 0.0f);
    glUniform1i(program.Uniform("uFrame"), 0);
    if (&program == &edgeSmoothing_) {
        glUniform2f(program.Uniform("uTexel"), 1.0f / static_cast<float>(world_.x),
                    1.0f / static_cast<float>(world_.y));
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, plain_->picture.Id());
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    gl::CountDraw(1);
}

void FrameTarget::Finish() {
    if (!open_ || !multisampled_) return;
    open_ = false;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_->framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    // Some drivers resolve only into a window of the same format. The first resolve in a context tells, and where it
    // fails, edge smoothing takes over from the next frame.
    const int context = gl::CurrentContext();
    const bool first = std::exchange(multisampling.resolvedIn, context) != context;
    if (first) {
        while (glGetError() != GL_NO_ERROR) {
        }
    }
    glBlitFramebuffer(0, 0, window_.x, window_.y, 0, 0, window_.x, window_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (first && glGetError() != GL_NO_ERROR) multisampling.can = false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace tandril
