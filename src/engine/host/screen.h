#pragma once

#include "engine/math/geometry.h"

/// The surface that the game is drawn on, in pixels. It has a size even when there is no window.
namespace tandril::Screen {

inline constexpr int kDefaultWidth = 540;
inline constexpr int kDefaultHeight = 960;

int Width();
int Height();
Vec2 Size();
/// The part that no notch or system bar covers, from the bottom left.
Rect SafeArea();
/// Dots an inch; 0 when the display does not say.
float Dpi();
bool NeverSleeps();
void SetNeverSleeps(bool neverSleeps);

/// For the host and for tests. Resizing makes the whole screen safe again.
void Resize(int width, int height);
void SetSafeArea(Rect area);
void SetDpi(float dpi);

}  // namespace tandril::Screen
