#include "engine/render/shaders.h"

#include <string>

#include <GLES3/gl3.h>

namespace tandril::shaders {
namespace {

// Positions reach the shaders relative to the camera, which keeps them exact far down the track.
constexpr std::string_view kWorld = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;  // w: glow
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uToClip;
uniform vec3 uForward;
uniform vec3 uBend;      // offset in x and y a squared unit, and the distance at which it starts
uniform vec4 uFog;       // haze = depth * x + y; solidity = depth * z + w
uniform vec4 uFogColor;  // a: how far the backdrop is hidden by it
out vec4 vColor;

vec3 Bent(vec3 p) {
    float ahead = max(p.z - uBend.z, 0.0);
    return p + vec3(uBend.xy * ahead * ahead, 0.0);
}
float Haze(float depth) { return clamp(depth * uFog.x + uFog.y, 0.0, 1.0); }
float Solidity(float depth) { return depth * uFog.z + uFog.w; }
)";

constexpr std::string_view kMesh = R"(
layout(location = 4) in vec4 aPlacement0;
layout(location = 5) in vec4 aPlacement1;
layout(location = 6) in vec4 aPlacement2;
uniform vec3 uToSun, uSunLight, uSkyLight, uGroundLight;
uniform vec4 uColor;
uniform vec3 uStyle;  // unlit, blended, additive: each 0 or 1
#ifdef TEXTURED
uniform vec2 uOffset;
out vec2 vUv;
out vec3 vHaze;
#endif

void main() {
    mat3x4 placement = mat3x4(aPlacement0, aPlacement1, aPlacement2);
    vec3 p = Bent(vec4(aPosition, 1.0) * placement);
    vec3 n = normalize(vec4(aNormal.xyz, 0.0) * placement);
    gl_Position = uToClip * vec4(p, 1.0);

    // The sun wraps a little way round, so that faces turned from it still differ from each other.
    float sun = max(dot(n, uToSun) * 0.75 + 0.25, 0.0);
    vec3 light = mix(uGroundLight, uSkyLight, n.y * 0.5 + 0.5) + uSunLight * sun;
    vec4 color = aColor * uColor;
    color.rgb = min(color.rgb * mix(light, vec3(1.0), max(aNormal.w, uStyle.x)), 1.0);

    float depth = dot(p, uForward);
    float haze = Haze(depth) * (1.0 - 0.5 * aNormal.w);  // lamps shine through
    vec3 hazeColor = uFogColor.rgb * haze * (1.0 - uStyle.z);
    // An opaque surface leaves its alpha unclamped, so that it starts to dissolve at exactly one depth.
    float solidity = Solidity(depth);
    vColor = vec4(color.rgb * (1.0 - haze), mix(solidity, color.a * clamp(solidity, 0.0, 1.0), uStyle.y));
#ifdef TEXTURED
    vUv = aUv + uOffset * vec2(1.0, -1.0);
    vHaze = hazeColor;
#else
    vColor.rgb += hazeColor;
#endif
}
)";

constexpr std::string_view kQuad = R"(
out vec2 vUv;
void main() {
    vec3 p = Bent(aPosition);
    gl_Position = uToClip * vec4(p, 1.0);
    vColor = aColor * clamp(Solidity(dot(p, uForward)), 0.0, 1.0);
    vUv = aUv;
}
)";

constexpr std::string_view kBackdrop = R"(
uniform float uDepth;
void main() {
    gl_Position = uToClip * vec4(aPosition, 0.0);
    gl_Position.z = uDepth * gl_Position.w;
    vColor = vec4(mix(aColor.rgb, uFogColor.rgb, uFogColor.a), aColor.a);
}
)";

}  // namespace

void SetAttribute(int location, int size, unsigned type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

std::string_view PlainMeshVertex() {
    static const std::string source = std::string(kWorld).append(kMesh);
    return source;
}

std::string_view TexturedMeshVertex() {
    static const std::string source = std::string("#define TEXTURED\n").append(PlainMeshVertex());
    return source;
}

std::string_view QuadVertex() {
    static const std::string source = std::string(kWorld).append(kQuad);
    return source;
}

std::string_view BackdropVertex() {
    static const std::string source = std::string(kWorld).append(kBackdrop);
    return source;
}

std::string_view PlainFragment() {
    return R"(
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vec4(vColor.rgb, 1.0) * clamp(vColor.a, 0.0, 1.0); }
)";
}

std::string_view TexturedMeshFragment() {
    return R"(
uniform sampler2D uTexture;
uniform vec3 uStyle;
in vec4 vColor;
in vec2 vUv;
in vec3 vHaze;
out vec4 oColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    float cover = mix(1.0, texel.a, uStyle.y);
    oColor = vec4(texel.rgb * vColor.rgb + vHaze * cover, cover) * clamp(vColor.a, 0.0, 1.0);
}
)";
}

std::string_view QuadFragment() {
    return R"(
uniform sampler2D uTexture;
in vec4 vColor;
in vec2 vUv;
out vec4 oColor;
void main() { oColor = texture(uTexture, vUv) * vColor; }
)";
}

std::string_view ScreenVertex() {
    return R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1)) - 1.0;
    vUv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";
}

// An edge is where the brightness of the four diagonal neighbours differs by more than a share of the brightest. Its
// direction follows from which of them are brighter, and the pixel takes the mean of samples along it; when the longer
// reach finds colours that lie outside the neighbourhood, it has crossed another edge and the shorter reach is kept.
// With "uOver" at 1 the frame is a layer with clear parts, to be blended over the window, and its cover counts too.
std::string_view EdgeSmoothingFragment() {
    return R"(
uniform sampler2D uFrame;
uniform vec2 uTexel;
uniform float uOver;
in vec2 vUv;
out vec4 oColor;
float Brightness(vec4 c) { return dot(c.rgb, vec3(0.299, 0.587, 0.114)) + uOver * c.a; }
vec4 At(vec2 offset) { return texture(uFrame, vUv + offset * uTexel); }
void main() {
    vec4 middle = texture(uFrame, vUv);
    float m = Brightness(middle);
    float nw = Brightness(At(vec2(-1.0, 1.0))), ne = Brightness(At(vec2(1.0, 1.0)));
    float sw = Brightness(At(vec2(-1.0, -1.0))), se = Brightness(At(vec2(1.0, -1.0)));
    float darkest = min(m, min(min(nw, ne), min(sw, se)));
    float brightest = max(m, max(max(nw, ne), max(sw, se)));
    vec4 smoothed = middle;
    if (brightest - darkest >= max(0.03, brightest * 0.125)) {
        // Across the brightness's slope, with north up in the frame.
        vec2 along = vec2((nw + ne) - (sw + se), (nw + sw) - (ne + se));
        float bias = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
        along = clamp(along / (min(abs(along.x), abs(along.y)) + bias), -8.0, 8.0);
        vec4 near = 0.5 * (At(along * (-1.0 / 6.0)) + At(along * (1.0 / 6.0)));
        vec4 far = 0.5 * near + 0.25 * (At(along * -0.5) + At(along * 0.5));
        float f = Brightness(far);
        smoothed = f < darkest || f > brightest ? near : far;
    }
    oColor = vec4(smoothed.rgb, mix(1.0, smoothed.a, uOver));
}
)";
}

// One filtered sample a pixel: scaling a frame up blends its edges over the window's pixels, and a software driver
// pays for every sample it takes.
std::string_view ScalingFragment() {
    return R"(
uniform sampler2D uFrame;
uniform float uOver;
in vec2 vUv;
out vec4 oColor;
void main() {
    vec4 scaled = texture(uFrame, vUv);
    oColor = vec4(scaled.rgb, mix(1.0, scaled.a, uOver));
}
)";
}

}  // namespace tandril::shaders
