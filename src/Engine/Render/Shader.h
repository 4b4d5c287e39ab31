#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/Asset.h"

// The GLSL ES 3 source content/shaders/<name>.glsl. It defines `vec4 Shade()`, a pixel's premultiplied colour, from:
//
//     uv, tint        the geometry's texture coordinates and premultiplied colour
//     _MainTex        the geometry's texture
//     screenPoint     the pixel's place, in logical pixels
//     _ScreenSize
//
// and from its own uniforms, which the material's properties of the same names fill. A line `#pragma constant NAME`
// declares a float property as a constant instead: the shader is compiled once for each whole value that it takes,
// and code that the value rules out costs nothing. A software renderer runs both sides of any other branch.
class Shader : public Asset {
public:
    explicit Shader(std::string source);

    // Empty when there is no such shader.
    static Ref<Shader> Find(std::string_view name);

    const std::string source;
    const std::vector<std::string> constants;
};
