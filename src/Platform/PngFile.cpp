/*
 * Writes a picture as a four-channel PNG through stb, to which a stride of 0 means tightly packed
 * rows.
 */
#include "Platform/PngFile.h"

#include <stdexcept>

#include <stb_image_write.h>

void WritePng(const Picture& picture, const std::filesystem::path& file) {
    if (!stbi_write_png(file.c_str(), picture.size.x, picture.size.y, 4, picture.pixels.data(), 0))
        throw std::runtime_error("cannot write " + file.string());
}
