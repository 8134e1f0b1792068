#include "content/ui/art.h"

#include <map>
#include <stdexcept>
#include <string>

#include "engine/host/application.h"

namespace tandril::content {
namespace {

struct Slicing {
    std::string_view filePrefix;
    SpriteBorder border;
};

// In the units of each picture's own view box.
constexpr Slicing kSlicings[] = {
    {"kit/button_", {36, 39, 36, 45}},  {"kit/panel", {50, 50, 50, 58}},   {"kit/card", {23, 23, 23, 29}},
    {"kit/inset", {24, 28, 24, 26}},    {"kit/pill", {29, 27, 29, 27}},    {"kit/speech", {34, 34, 34, 40}},
    {"kit/ribbon", {68, 49, 68, 49}},   {"kit/badge", {22, 21, 22, 21}},   {"kit/bar_track", {21, 19, 21, 19}},
    {"kit/bar_fill", {16, 14, 16, 14}}, {"kit/rounded", {22, 22, 22, 22}}, {"kit/frame", {29, 29, 29, 29}},
};

SpriteBorder BorderOf(std::string_view file) {
    for (const Slicing& slicing : kSlicings) {
        if (file.starts_with(slicing.filePrefix)) return slicing.border;
    }
    return {};
}

}  // namespace

ArtName::operator SpritePtr() const {
    static std::map<std::string_view, SpritePtr> sprites;
    // A test may start the game again in this process, which draws its pictures afresh.
    [[maybe_unused]] static const bool forgottenAtReset = (Application::AtReset([] { sprites.clear(); }), true);
    SpritePtr& sprite = sprites[file];
    if (sprite) return sprite;

    const std::string path = "art/" + std::string(file);
    // The interface draws each picture afresh for its size on screen, so this one is kept only for its size and source.
    sprite = Sprite::Create(Texture::LoadUndrawn(path), BorderOf(file));
    if (!sprite) throw std::runtime_error("The picture " + path + " is missing");
    sprite->texture->ReleasePixels();
    return sprite;
}

}  // namespace tandril::content
