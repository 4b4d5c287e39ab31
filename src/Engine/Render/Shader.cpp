#include "Engine/Render/Shader.h"

#include <fstream>
#include <map>
#include <sstream>

#include "Engine/Core/AssetFolder.h"
#include "Engine/Core/Service.h"

namespace {

struct LoadedShaders {
    std::map<std::string, Shader, std::less<>> byName;
};

std::vector<std::string> ConstantsIn(const std::string& source) {
    constexpr std::string_view directive = "#pragma constant ";
    std::vector<std::string> names;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(directive))
            names.push_back(line.substr(directive.size()));
    return names;
}

} // namespace

Shader::Shader(std::string name, std::string source)
    : name(std::move(name)), source(std::move(source)), constants(ConstantsIn(this->source)) {}

Ref<Shader> Shader::Find(std::string_view name) {
    auto& loaded = Service<LoadedShaders>().byName;
    if (const auto found = loaded.find(name); found != loaded.end())
        return &found->second;

    const std::string key(name);
    const std::ifstream file(AssetFolder() / "content/shaders" / (key + ".glsl"));
    if (!file)
        return nullptr;
    std::ostringstream source;
    source << file.rdbuf();
    return &loaded.try_emplace(key, key, source.str()).first->second;
}
