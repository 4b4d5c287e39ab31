#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

class Shader;
class Texture;

// A pixel is drawn when its stencil value compares with the reference, both seen through the read mask; the operation
// then changes the bits of the write mask. Transparent pixels never change the stencil.
struct Stencil {
    enum class Operation : std::uint8_t { Keep, Zero, Replace };
    enum class Comparison : std::uint8_t { Always, Equal, NotEqual };

    int reference = 0;
    Operation operation = Operation::Keep;
    Comparison comparison = Comparison::Always;
    bool writesColor = true;
    int readMask = 255;
    int writeMask = 255;

    bool Writes() const { return operation != Operation::Keep; }
    bool operator==(const Stencil&) const = default;
};

// How something is drawn: a shader with its properties, and a stencil rule. It is a cheap handle: copies and stencil
// variants share the properties, which go with the last of them. An empty one draws the texture times the colour.
class Material {
public:
    using Value = std::variant<float, Vec4, Color, Ref<Texture>>;
    struct Property {
        std::string name;
        Value value;
    };

    Material() = default;
    explicit Material(Ref<Shader> shader);

    // Whether it has a shader of its own. Only then can properties be set.
    explicit operator bool() const { return shared != nullptr; }
    Ref<Shader> GetShader() const { return shared ? shared->shader : nullptr; }

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, value); }
    void SetTexture(std::string_view name, Ref<Texture> value) { Set(name, std::move(value)); }

    // Zero, white or empty when the property is not set or is of another type.
    template <class T>
    T Get(std::string_view name) const {
        const T* value = std::get_if<T>(Find(name));
        return value ? *value : T{};
    }
    const Value* Find(std::string_view name) const;

    const Stencil& GetStencil() const { return stencil; }
    Material WithStencil(const Stencil& rule) const;

    bool operator==(const Material&) const = default;

private:
    struct Shared {
        Ref<Shader> shader;
        std::vector<Property> properties;
    };

    void Set(std::string_view name, Value value);

    std::shared_ptr<Shared> shared;
    Stencil stencil;
};
