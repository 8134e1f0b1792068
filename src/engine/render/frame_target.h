#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/math/geometry.h"
#include "engine/render/gl.h"
#include "engine/render/smoothing.h"

namespace tandril {

/// Where the world is drawn before it reaches the window, as the smoothing asks. A multisampled frame takes the
/// interface too and reaches the window when the frame finishes; otherwise the world is smoothed, or scaled up from a
/// lower resolution, into the window as soon as it is drawn, and the interface is drawn straight over it at the
/// window's own resolution, but for its models, which are brought over it in the same way. The window itself has a
/// single sample a pixel.
class FrameTarget {
public:
    FrameTarget();

    /// Whether the driver can multisample a frame four times and resolve it into the window. Needs a context.
    static bool CanMultisample();

    /// Binds the target for a frame of that many pixels, and sets the viewport to the size it draws the world at.
    glm::ivec2 BeginWorld(Smoothing smoothing, int width, int height);
    /// Smooths the world into the window, unless it is multisampled. Leaves the viewport at the window's size.
    void EndWorld();
    /// Resolves a multisampled frame into the window. Afterwards the window is bound.
    void Finish();

    /// How models drawn in the interface reach the window.
    enum class Layer {
        Straight,  ///< a multisampled frame takes them as they are drawn
        Smoothed,  ///< they are drawn into a layer, which SmoothOver brings over the window as the world was
        Unseen,    ///< nothing of them would show
    };
    /// For models drawn in the interface, once the world is in the window, to be smoothed as the world is. Unless the
    /// frame is multisampled, binds a layer of the world's size for them, clear where `area` (in the window's pixels)
    /// and the scissor meet and as far as the smoothing reads, and draws into that part only. A whole layer would cost
    /// a software driver as much as the world does.
    Layer BeginLayer(Rect area);
    /// Blends that part of the layer over the window, and puts back the scissor that BeginLayer found.
    void SmoothOver();

private:
    /// A framebuffer, and the size its storage was made for in the present context.
    struct Buffers {
        // Declared here and made in the source, so that the optionals below may be made before this class is whole.
        Buffers();
        gl::Object framebuffer{gl::Kind::Framebuffer};
        gl::Object color{gl::Kind::Renderbuffer};
        gl::Object picture{gl::Kind::Texture};
        gl::Object depth{gl::Kind::Renderbuffer};
        glm::ivec2 size{0};
    };
    /// Makes the buffers if need be, and binds them.
    static Buffers& Prepare(std::optional<Buffers>& buffers, glm::ivec2 size, bool multisampled);
    /// Draws the plain buffers' picture into the window, smoothed, or scaled up from a lower resolution.
    void Smooth(bool over);

    Smoothing smoothing_ = Smoothing::Multisampling;
    glm::ivec2 window_{0}, world_{0};
    bool open_ = false;
    /// The window's part that SmoothOver blends, as left and bottom, then width and height, and the scissor that the
    /// interface had set, which SmoothOver puts back.
    glm::ivec4 layerArea_{0};
    bool interfaceClipped_ = false;
    glm::ivec4 interfaceClip_{0};
    // Only those of the way in use are kept, since a multisampled frame is large.
    std::optional<Buffers> multisampled_, plain_;
    gl::Program edgeSmoothing_;
    gl::Program scaling_;
};

}  // namespace tandril
