/*
 * Loads a shader's source by name and lists the constants that it declares; a name without a file
 * loads as null.
 */
#include "Engine/Render/Shader.h"

#include <sstream>

#include "Engine/Assets/Describe.h"

namespace {

std::vector<std::string> ConstantsIn(const std::string& source) {
    constexpr std::string_view directive = "#pragma constant ";
    std::vector<std::string> names;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(directive))
            names.push_back(line.substr(directive.size()));
    return names;
}

std::unique_ptr<Asset> Load(const std::string& name) {
    const auto file = Service<ContentFiles>().DataFolder() / "content/shaders" / (name + ".glsl");
    return std::filesystem::exists(file) ? std::make_unique<Shader>(ReadFile(file)) : nullptr;
}

} // namespace

DESCRIBE(Shader, Asset) {
    type.LoadWith(Load);
}

// The parameter has been moved from, so the scan reads the member, which is initialised first
// because it is declared first.
Shader::Shader(std::string source) : source(std::move(source)), constants(ConstantsIn(this->source)) {}

Ref<Shader> Shader::Find(std::string_view name) {
    return Assets().Find<Shader>(name);
}
