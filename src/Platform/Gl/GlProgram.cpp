/*
 * Builds a GL program from the text of a Shade function by setting it into a fixed fragment shader
 * and linking that with a fixed vertex shader. The constructor then lists the active uniforms that
 * callers have to supply. Their values must be set after Use, which makes the program current and
 * passes the screen's size.
 */
#include "Platform/Gl/GlProgram.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

namespace {

// Maps positions from 0 to the screen's size onto GL's range of -1 to 1: on a width of 800, an x
// of 200 becomes -0.5.
constexpr const char* vertexSource = R"(#version 300 es
layout(location = 0) in vec2 cornerPosition;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
uniform vec2 _ScreenSize;
out vec2 uv, screenPoint;
out vec4 tint;
void main() {
    uv = cornerUv;
    tint = cornerTint;
    screenPoint = cornerPosition;
    gl_Position = vec4(cornerPosition / _ScreenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// A fmt pattern, hence the doubled braces. The second gap receives "true" or "false". The cut is
// relative to the tint, so a mask faded to 0.4 cuts at 0.2 and keeps its shape.
constexpr const char* fragmentFrame = R"(#version 300 es
precision highp float;
precision highp sampler2D;
uniform vec2 _ScreenSize;
uniform sampler2D _MainTex;
in vec2 uv, screenPoint;
in vec4 tint;
out vec4 pixel;
{}
void main() {{
    pixel = Shade();
    if ({} && pixel.a < 0.5 * tint.a)
        discard;
}})";

// Returns the compiler's complaint, if it has one.
std::string Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // Only marks the shader, which lives on until the program it is attached to is deleted.
    glDeleteShader(shader);
    return message.data();
}

} // namespace

GlProgram::GlProgram(std::string_view shadeSource, bool cutOut) : id(glCreateProgram()) {
    std::string complaints = Attach(id, GL_VERTEX_SHADER, vertexSource);
    complaints += Attach(id, GL_FRAGMENT_SHADER, fmt::format(fragmentFrame, shadeSource, cutOut).c_str());
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    std::array<char, 1024> text{};
    // Linking also fails if a shader did not compile, so this one check covers both.
    if (!linked) {
        glGetProgramInfoLog(id, text.size(), nullptr, text.data());
        // The destructor does not run when the constructor throws.
        glDeleteProgram(id);
        throw std::runtime_error(complaints + text.data());
    }

    screenSize = glGetUniformLocation(id, "_ScreenSize");
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(id, i, text.size(), nullptr, &elements, &type, text.data());
        // The frame declares these two itself. _MainTex is never set and keeps GL's initial value
        // of 0, the unit of the main texture.
        if (const std::string name = text.data(); name != "_ScreenSize" && name != "_MainTex")
            uniforms.push_back({name, glGetUniformLocation(id, name.c_str()), type});
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(id);
}

void GlProgram::Use(float screenWidth, float screenHeight) const {
    glUseProgram(id);
    glUniform2f(screenSize, screenWidth, screenHeight);
}
