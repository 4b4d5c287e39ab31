#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

// A picture to draw from, top row first. It needs no graphics device: one makes its copy when it first draws it.
class Texture : public Tracked {
public:
    enum class Format {
        Rgba,    // premultiplied
        Opaque,  // RGB565, drawn without blending
        Coverage // one byte a texel, drawn as white of that opacity
    };
    using RowReader = std::function<void(int firstRow, int rowCount, const std::uint8_t* texels)>;

    // The texels are a headerless file, and are never kept in memory.
    Texture(glm::ivec2 size, Format format, std::filesystem::path file);
    // Starts transparent, and may be written to at any time.
    Texture(glm::ivec2 size, Format format);

    // One plain white texel.
    static Ref<Texture> White();

    glm::ivec2 Size() const { return size; }
    std::size_t ByteCount() const { return BytesOf(size.x * size.y); }
    bool IsInFile() const { return !file.empty(); }
    Format TexelFormat() const { return format; }
    // The texture coordinates of a block's bottom left and top right corners. The block is placed from the top left.
    Rect Uv(glm::ivec2 corner, glm::ivec2 blockSize) const;

    // Replaces a block with tightly packed rows. Throws when it does not fit.
    void Write(glm::ivec2 corner, glm::ivec2 blockSize, std::span<const std::uint8_t> block);

    // Hands over the rows, a band at a time. Throws when the file is missing or cut short.
    void ReadRows(int firstRow, int rowCount, const RowReader& reader) const;
    // Hands over the rows written since the last call, if any.
    void TakeChangedRows(const RowReader& reader);

private:
    std::size_t BytesOf(int texelCount) const;

    glm::ivec2 size;
    Format format;
    std::filesystem::path file;
    std::vector<std::uint8_t> texels;
    int changedBegin = 0, changedEnd = 0;
};
