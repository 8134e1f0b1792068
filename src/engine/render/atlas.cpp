#include "engine/render/atlas.h"

#include <algorithm>

#include "engine/render/gl.h"

namespace tandril::Atlas {
namespace {

constexpr int kPageSide = 1024;
constexpr int kLargestPacked = 320;
constexpr long kPixelBudget = 24L * kPageSide * kPageSide;

// Only the newest page is filled, shelf by shelf; older ones live for as long as their regions do, on the card only.
struct Packer {
    TexturePtr page;
    int x = 0, shelfTop = 0, shelfHeight = 0;
    long pixelsUsed = 0;
    int generation = 0;
    int context = 0;
} packer;

// A new context starts with nothing on the card, where the full pages live, so the atlas starts afresh.
void FollowContext() {
    const int current = gl::CurrentContext();
    if (current == 0) return;
    if (packer.context != 0 && packer.context != current) packer = {.generation = packer.generation + 1};
    packer.context = current;
}

void MakeRoom(int width, int height) {
    if (packer.x + width > kPageSide) {
        packer.shelfTop += packer.shelfHeight;
        packer.x = packer.shelfHeight = 0;
    }
    if (!packer.page || packer.shelfTop + height > kPageSide) {
        if (packer.page) packer.page->KeepOnCardOnly();
        packer.page = std::make_shared<Texture>(kPageSide, kPageSide);
        packer.x = packer.shelfTop = packer.shelfHeight = 0;
        packer.pixelsUsed += kPageSide * kPageSide;
    }
    packer.shelfHeight = std::max(packer.shelfHeight, height);
}

}  // namespace

Region Add(const TexturePtr& picture) {
    FollowContext();
    const int width = picture->Width(), height = picture->Height();
    if (std::max(width, height) > kLargestPacked || width * height == 0) {
        packer.pixelsUsed += width * height;
        return {picture};
    }

    // The edge is repeated once all round, so that filtering never reaches a neighbour.
    MakeRoom(width + 2, height + 2);
    const int left = packer.x + 1, top = packer.shelfTop + 1;
    const std::span<Color32> pixels = packer.page->EditArea(left - 1, top - 1, width + 2, height + 2);
    const std::span<const Color32> source = picture->Pixels();
    for (int y = -1; y <= height; ++y) {
        const auto row = source.subspan(static_cast<std::size_t>(Clamp(y, 0, height - 1)) * width, width);
        for (int x = -1; x <= width; ++x) pixels[(top + y) * kPageSide + left + x] = row[Clamp(x, 0, width - 1)];
    }
    packer.x += width + 2;
    // The page holds the copy now.
    picture->ReleasePixels();

    constexpr float kTexel = 1.0f / kPageSide;
    return {packer.page, {left * kTexel, top * kTexel, width * kTexel, height * kTexel}};
}

void Trim() {
    FollowContext();
    if (packer.pixelsUsed > kPixelBudget) packer = {.page = nullptr, .generation = packer.generation + 1};
}

int Generation() {
    FollowContext();
    return packer.generation;
}

}  // namespace tandril::Atlas
