/*
 * Keeps a material's properties in one shared block, searched by name, so that setting one shows
 * in all copies and stencil variants.
 */
#include "Engine/Render/Material.h"

#include <stdexcept>

Material::Material(Ref<Shader> shader) : shared(std::make_shared<Shared>(Shared{std::move(shader)})) {}

const Material::Value* Material::Find(std::string_view name) const {
    if (!shared)
        return nullptr;
    const auto found = std::ranges::find(shared->properties, name, &Property::name);
    return found == shared->properties.end() ? nullptr : &found->value;
}

Material Material::WithStencil(const Stencil& rule) const {
    // Copies the pointer to the properties, not the properties themselves; only the stencil rule
    // is separate.
    Material variant = *this;
    variant.stencil = rule;
    return variant;
}

void Material::Set(std::string_view name, Value value) {
    if (!shared)
        throw std::logic_error("a material without a shader has no properties");
    const auto found = std::ranges::find(shared->properties, name, &Property::name);
    // Setting a name again replaces its value, even with one of another type.
    if (found == shared->properties.end())
        shared->properties.push_back({std::string(name), std::move(value)});
    else
        found->value = std::move(value);
}
