#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>

// A shader's `Shade` function, compiled and linked with the one vertex shader.
class GlProgram {
public:
    // The attribute locations.
    enum Attribute : GLuint { Position, Uv, Tint };

    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    // Throws with the compiler's message. A cut-out program leaves transparent pixels alone, stencil included.
    GlProgram(std::string_view shadeSource, bool cutOut);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // The main texture is read from unit 0.
    void Use(float screenWidth, float screenHeight) const;
    // Those that the shader declares itself and really reads.
    std::span<const Uniform> Uniforms() const { return uniforms; }

private:
    GLuint id;
    GLint screenSize;
    std::vector<Uniform> uniforms;
};
