#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine/Render/Sprite.h"

// The texture pages that the art build has made, and where each sprite lies on them. Only their index is read here.
class Atlas {
public:
    // Throws when the index is missing or malformed.
    Atlas();

    // Null when there is no such sprite. The asset library calls this once for each; others use Sprite::Find.
    std::unique_ptr<Sprite> Load(const std::string& name);

private:
    std::map<std::string, Texture> pages;
    // What follows each sprite's name in the index.
    std::map<std::string, std::string> spriteLines;
};
