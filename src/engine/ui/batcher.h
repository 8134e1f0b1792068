#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/atlas.h"
#include "engine/render/gl.h"
#include "engine/render/sprite.h"

namespace tandril {
class SceneObject;
}

namespace tandril::ui {

// Collects what the elements draw, in order, and hands it to the graphics card in as few calls as it can. The interface
// has one, which it reuses every frame.
class Batcher {
public:
    // What an object passes on to everything below it.
    struct Look {
        Rect clip;
        Vec2 pressCentre{0};
        bool pressed = false;
        bool grey = false;
    };
    // A corner in the object's space, and where it is within the region, 0 to 1 from the bottom left.
    struct Corner {
        Vec2 position, within;
    };

    Batcher();

    void Begin(Vec2 screenSize);
    // Sets the object space of what is added next.
    void SetSpace(const Mat4& objectToScreen, float canvasScale);
    // How many pixels a unit of that space is worth drawing art and letters at. It ignores passing changes of scale.
    float Resolution() const { return resolution_; }
    // The nearest point that falls on a pixel's corner, unless the space is turned or scaled.
    Vec2 Snapped(Vec2 point) const;

    // The sprite's picture for showing at `scale` times its natural size. Vector art is drawn afresh for that size.
    // What a frame shows for the first time is drawn all together when it is flushed, on a few threads, so the region
    // is good for quads added before the next Flush or Begin only.
    Atlas::Region Picture(const Sprite& sprite, float scale);

    // `part` is the share of the region to show, from its bottom left.
    void AddQuad(const Atlas::Region& region, Rect area, Color color, Rect part = {0, 0, 1, 1});
    void AddFan(const Atlas::Region& region, std::span<const Corner> corners, Color color);

    // Draws the 3D models below that object at this point of the order.
    void DrawModels(SceneObject& root);
    void Flush();
    // Puts the pictures of what was added on the card, and throws the rest away: nothing is drawn.
    void Preload();

    Look look;

private:
    struct Vertex {
        Vec2 position, uv;
        Color32 color;
        float grey;
    };
    struct Run {
        TexturePtr texture;
        Rect clip;
        int vertexCount;
    };

    // A picture that the frame shows for the first time. Until it is drawn, its quads point into a stand-in texture,
    // with coordinates of the whole picture.
    struct Pending {
        std::string source;
        int width = 0;
        float scale = 1;
        TexturePtr standIn;
        // Shown if the drawing fails.
        Atlas::Region natural;
    };

    Vertex ToVertex(const Atlas::Region& region, const Corner& corner, Color32 color) const;
    Atlas::Region Drawing(const std::string& source, int width, float scale, const TexturePtr& natural);
    // Draws the pictures that are still wanted, all together, packs them, and points their quads at them.
    void DrawWantedPictures();
    void BindBuffers();

    Vec2 screenSize_{1};
    Vec2 axisX_{1, 0}, axisY_{0, 1}, origin_{0};
    float resolution_ = 1;
    bool upright_ = true;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;

    // By vector source, then by width in pixels.
    std::map<std::string, std::map<int, Atlas::Region>> pictures_;
    std::vector<Pending> pending_;
    int atlasGeneration_ = 0;

    gl::Program program_;
    gl::Object vertexArray_{gl::Kind::VertexArray};
    gl::Object vertexBuffer_{gl::Kind::Buffer};
};

}  // namespace tandril::ui
