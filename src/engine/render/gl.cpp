/*
 * Ties GL objects to the context they were made in. Every new context gets a fresh number, and an
 * Object remembers the number under which it made its name. Ensure makes the name again when the
 * numbers differ, and the destructor deletes only when they match. Program builds on this,
 * compiling and linking when its object is new.
 */
#include "engine/render/gl.h"

#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>

namespace tandril::gl {
namespace {

int contextsMade = 0;
int currentContext = 0;  // 0 while there is none

void Attach(GLuint program, GLenum stage, std::string_view source) {
    // The version has to be the first line of a shader. Line numbers in the log count these two
    // lines as well.
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const char* pointer = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while attached, so its status can still be read below,
    // and goes with the program.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("A shader does not compile: ") + log);
}

}  // namespace

void ContextCreated() {
    currentContext = ++contextsMade;
}
void ContextDestroyed() {
    currentContext = 0;
}
int CurrentContext() {
    return currentContext;
}

Object::~Object() {
    // Names from a lost context went with it, and the same number may now belong to another
    // object.
    if (id_ == 0 || context_ != currentContext) return;
    switch (kind_) {
        case Kind::Buffer: glDeleteBuffers(1, &id_); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id_); break;
        case Kind::Texture: glDeleteTextures(1, &id_); break;
        case Kind::Program: glDeleteProgram(id_); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id_); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id_); break;
    }
}

// True means that the object is new and empty, so the caller must fill it again.
bool Object::Ensure() {
    if (currentContext == 0) throw std::logic_error("Nothing can be drawn before a Window is made");
    if (context_ == currentContext) return false;
    context_ = currentContext;
    switch (kind_) {
        case Kind::Buffer: glGenBuffers(1, &id_); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id_); break;
        case Kind::Texture: glGenTextures(1, &id_); break;
        case Kind::Program: id_ = glCreateProgram(); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id_); break;
    }
    return true;
}

bool Program::Use() {
    const bool fresh = object_.Ensure();
    if (fresh) {
        Attach(object_.Id(), GL_VERTEX_SHADER, vertexSource_);
        Attach(object_.Id(), GL_FRAGMENT_SHADER, fragmentSource_);
        glLinkProgram(object_.Id());
        GLint linked = GL_FALSE;
        glGetProgramiv(object_.Id(), GL_LINK_STATUS, &linked);
        if (!linked) {
            char log[1024] = "";
            glGetProgramInfoLog(object_.Id(), sizeof log, nullptr, log);
            throw std::runtime_error(std::string("A shader does not link: ") + log);
        }
    }
    glUseProgram(object_.Id());
    return fresh;
}

// Needs a Use first, as locations exist only in a linked program. An unknown name gives -1, which
// glUniform calls ignore.
int Program::Uniform(const char* name) const {
    return glGetUniformLocation(object_.Id(), name);
}

void SetBlend(Blend blend) {
    if (blend == Blend::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    if (blend == Blend::Premultiplied) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (blend == Blend::Additive) glBlendFunc(GL_ONE, GL_ONE);
    // Draws behind what is there: over an alpha of 0.75, a quarter of the source shows.
    if (blend == Blend::Under) glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
}

}  // namespace tandril::gl
