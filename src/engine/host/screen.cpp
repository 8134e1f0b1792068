/*
 * Keeps the surface's measurements and settings as plain shared state: setters only store, and the
 * desktop loop carries the sleep setting to SDL once a frame.
 */
#include "engine/host/screen.h"

namespace tandril::Screen {
namespace {

int width = kDefaultWidth;
int height = kDefaultHeight;
Rect safeArea{0, 0, kDefaultWidth, kDefaultHeight};
float dpi = 0;
bool neverSleeps = false;

}  // namespace

int Width() {
    return width;
}
int Height() {
    return height;
}
Vec2 Size() {
    return {width, height};
}
Rect SafeArea() {
    return safeArea;
}
float Dpi() {
    return dpi;
}
void SetDpi(float value) {
    dpi = value;
}
bool NeverSleeps() {
    return neverSleeps;
}
void SetNeverSleeps(bool value) {
    neverSleeps = value;
}
void SetSafeArea(Rect area) {
    safeArea = area;
}

void Resize(int newWidth, int newHeight) {
    // A size of 0 by 720 is kept as 1 by 720, so neither side is ever zero.
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
    // Size() reads the clamped values just stored, so this comes last.
    safeArea = Rect::FromCorners({0, 0}, Size());
}

}  // namespace tandril::Screen
