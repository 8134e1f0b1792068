#pragma once

#include <cstddef>
#include <string_view>

/// The scene's shaders. Light, fog and bend are worked out per vertex and the fragment stages do next to nothing, since
/// the game must hold its frame rate on a software rasteriser.
namespace tandril::shaders {

/// The locations of their inputs. A placement takes three, one for each row of its matrix.
enum Attribute { kPosition, kNormal, kColor, kUv, kPlacement };

/// Points an input at the bound buffer; integers are read as fractions.
void SetAttribute(int location, int size, unsigned type, std::size_t stride, std::size_t offset);

std::string_view PlainMeshVertex();
std::string_view TexturedMeshVertex();
std::string_view QuadVertex();
std::string_view BackdropVertex();

std::string_view PlainFragment();
std::string_view TexturedMeshFragment();
std::string_view QuadFragment();

/// A triangle that covers the screen, with no inputs, and its picture coordinates.
std::string_view ScreenVertex();
/// Blends each pixel on an edge with its neighbours along the edge, reading "uFrame" whose texel is "uTexel".
std::string_view EdgeSmoothingFragment();
/// Scales a frame drawn smaller up to the window, filtered. It reads "uFrame" and "uOver" as the edge smoothing does.
std::string_view ScalingFragment();

}  // namespace tandril::shaders
