#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "Engine/Render/Sprite.h"

// The texture pages and sprites that the art build has made. Only their index is read here.
class Atlas {
public:
    // The game's own art.
    Atlas();
    // Throws when the folder's atlas.txt is missing or malformed.
    explicit Atlas(const std::filesystem::path& folder);

    Ref<Sprite> Find(std::string_view name);
    // Solid white on the interface's page, so that plain colour batches with the interface's art.
    Sprite& White();
    // Gives every page to the device now rather than when it is first drawn.
    void Prepare(GraphicsDevice& device);

private:
    bool ReadLine(const std::string& line, const std::filesystem::path& folder);

    std::map<std::string, Texture, std::less<>> pages;
    std::map<std::string, Sprite, std::less<>> sprites;
    Ref<Sprite> white;
};
