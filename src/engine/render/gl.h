#pragma once

#include <string_view>

/// Thin wrappers for engine code that draws. They need a current context, except where noted; this header itself
/// includes no GL header.
namespace tandril::gl {

/// The window reports its context, so that objects made in an earlier one are made afresh and never deleted twice.
void ContextCreated();
void ContextDestroyed();
/// Numbers the contexts in the order they were made; 0 while there is none. Needs no context.
int CurrentContext();

enum class Kind { Buffer, VertexArray, Texture, Program, Framebuffer, Renderbuffer };

/// Owns one GL name. It may be made and destroyed with no context at all.
class Object {
public:
    explicit Object(Kind kind) : kind_(kind) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    /// Makes the name unless the current context already has it; true when it is new and needs filling.
    bool Ensure();
    unsigned Id() const { return id_; }

private:
    Kind kind_;
    unsigned id_ = 0;
    int context_ = 0;
};

/// A shader pair, compiled on first use. The sources are string literals without a version or precision line.
class Program {
public:
    Program(std::string_view vertexSource, std::string_view fragmentSource)
        : vertexSource_(vertexSource), fragmentSource_(fragmentSource) {}

    /// Makes it current; true when it has just been compiled. Throws with the compiler's log on an error.
    bool Use();
    int Uniform(const char* name) const;

private:
    std::string_view vertexSource_;
    std::string_view fragmentSource_;
    Object object_{Kind::Program};
};

/// Textures and shader outputs are premultiplied. `Under` paints behind what is already there.
enum class Blend { Opaque, Premultiplied, Additive, Under };
void SetBlend(Blend blend);

/// Adds one draw call to the statistics of the frame.
void CountDraw(int triangles);

}  // namespace tandril::gl
