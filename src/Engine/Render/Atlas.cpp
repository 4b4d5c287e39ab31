#include "Engine/Render/Atlas.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "Engine/Core/AssetFolder.h"

namespace {

template <class T>
std::istream& operator>>(std::istream& stream, glm::vec<2, T>& pair) {
    return stream >> pair.x >> pair.y;
}

} // namespace

Atlas::Atlas() : Atlas(AssetFolder() / "art") {}

Atlas::Atlas(const std::filesystem::path& folder) {
    const auto index = folder / "atlas.txt";
    std::ifstream stream(index);
    if (!stream)
        throw std::runtime_error("cannot read " + index.string());
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number)
        if (!ReadLine(line, folder))
            throw std::runtime_error(fmt::format("{}:{}: not a page or a sprite", index.string(), number));
    white = Find("ui/White");
}

Ref<Sprite> Atlas::Find(std::string_view name) {
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}

Sprite& Atlas::White() {
    return *white;
}

void Atlas::Prepare(GraphicsDevice& device) {
    for (auto& [name, page] : pages)
        device.Prepare(page);
}

bool Atlas::ReadLine(const std::string& line, const std::filesystem::path& folder) {
    std::istringstream words(line);
    std::string kind, name;
    words >> kind >> name;
    if (kind == "page") {
        glm::ivec2 size{};
        bool opaque = false;
        words >> size >> opaque;
        pages.try_emplace(name, size, opaque ? Texture::Format::Opaque : Texture::Format::Rgba,
                          folder / (name + ".rgba"));
        return !words.fail();
    }

    std::string pageName;
    Sprite& sprite = sprites[name];
    words >> pageName >> sprite.texelCorner >> sprite.texelSize >> sprite.size >> sprite.pivot >> sprite.borderMin >>
        sprite.borderMax;
    const auto page = pages.find(pageName);
    if (kind != "sprite" || !words || page == pages.end())
        return false;
    sprite.name = name;
    sprite.texture = &page->second;
    return true;
}
