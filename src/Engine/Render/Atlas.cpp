/*
 * Reads the index of texture pages and sprites once, and builds a Sprite from its stored line when
 * asked. Pages are created up front, while sprite lines stay unparsed until Load, so a malformed
 * one throws only there.
 */
#include "Engine/Render/Atlas.h"

#include <sstream>

#include "Engine/Assets/ContentFiles.h"
#include "Engine/Core/Service.h"

namespace {

template <class T>
std::istream& operator>>(std::istream& stream, glm::vec<2, T>& pair) {
    return stream >> pair.x >> pair.y;
}

[[noreturn]] void FailAt(const std::string& name) {
    throw ContentError("art/atlas.txt: the line of '" + name + "' is malformed");
}

} // namespace

Atlas::Atlas() {
    const auto folder = Service<ContentFiles>().DataFolder() / "art";
    std::istringstream index(ReadFile(folder / "atlas.txt"));
    for (std::string kind, name; index >> kind >> name;) {
        if (kind == "sprite") {
            std::getline(index, spriteLines[name]);
            continue;
        }
        glm::ivec2 size{};
        bool opaque = false;
        if (kind != "page" || !(index >> size >> opaque))
            FailAt(name);
        // A repeated page name keeps the first entry, whereas a repeated sprite name keeps the
        // last line.
        pages.try_emplace(name, size, opaque ? Texture::Format::Opaque : Texture::Format::Rgba,
                          folder / (name + ".texels"));
    }
}

std::unique_ptr<Sprite> Atlas::Load(const std::string& name) {
    const auto line = spriteLines.find(name);
    if (line == spriteLines.end())
        return nullptr;

    auto sprite = std::make_unique<Sprite>();
    std::istringstream words(line->second);
    std::string page;
    words >> page >> sprite->texelCorner >> sprite->texelSize;
    words >> sprite->size >> sprite->pivot >> sprite->borderMin >> sprite->borderMax;
    // A failed read makes the later ones fail too, so one check covers them all.
    if (!words || !pages.contains(page))
        FailAt(name);
    // Points into the map, whose entries don't move, so the atlas must outlive its sprites.
    sprite->texture = &pages.at(page);
    return sprite;
}
