/*
 * Holds texels in memory, or reads them from a file, and gives them out by whole rows. Write
 * widens the range of changed rows, and TakeChangedRows passes that range on and empties it, so
 * that a caller gets only what has changed since it last asked.
 */
#include "Engine/Render/Texture.h"

#include <fstream>
#include <stdexcept>

#include "Engine/Core/Service.h"

namespace {

struct WhiteTexture : Texture {
    WhiteTexture() : Texture({1, 1}, Format::Coverage) { Write({0, 0}, {1, 1}, std::vector<std::uint8_t>{255}); }
};

} // namespace

Texture::Texture(glm::ivec2 size, Format format, std::filesystem::path file)
    : size(size), format(format), file(std::move(file)) {}

Texture::Texture(glm::ivec2 size, Format format) : size(size), format(format), texels(BytesOf(size.x * size.y)) {}

Ref<Texture> Texture::White() {
    return &Service<WhiteTexture>();
}

Rect Texture::Uv(glm::ivec2 corner, glm::ivec2 blockSize) const {
    // Rows count from the top, so the lower left corner takes the block's end row. In a 100 by 100
    // texture, a 30 by 40 block at (10, 20) runs from (0.1, 0.6) to (0.4, 0.2).
    return {Vec2(corner.x, corner.y + blockSize.y) / Vec2(size), Vec2(corner.x + blockSize.x, corner.y) / Vec2(size)};
}

void Texture::Write(glm::ivec2 corner, glm::ivec2 blockSize, std::span<const std::uint8_t> block) {
    const glm::ivec2 end = corner + blockSize;
    // A texture read from a file has no texels in memory, so it is refused here too. The check
    // comes before any copying, so a refused block changes nothing.
    if (texels.empty() || std::min({corner.x, corner.y, blockSize.x, blockSize.y}) < 0 || end.x > size.x ||
        end.y > size.y || block.size() < BytesOf(blockSize.x * blockSize.y))
        throw std::out_of_range("the block does not fit the texture");

    for (int row = 0; row < blockSize.y; ++row)
        std::ranges::copy(block.subspan(BytesOf(row * blockSize.x), BytesOf(blockSize.x)),
                          texels.data() + BytesOf((corner.y + row) * size.x + corner.x));
    // An empty range must not take part in the minimum, or its 0 would count as a changed row.
    // Writing rows 5 to 7 gives 5 and 8; row 2 after that gives 2 and 8.
    changedBegin = changedBegin < changedEnd ? std::min(changedBegin, corner.y) : corner.y;
    changedEnd = std::max(changedEnd, end.y);
}

void Texture::ReadRows(int firstRow, int rowCount, const RowReader& reader) const {
    if (file.empty()) {
        reader(firstRow, rowCount, texels.data() + BytesOf(firstRow * size.x));
        return;
    }

    constexpr int bandHeight = 32;
    std::vector<std::uint8_t> band(BytesOf(bandHeight * size.x));
    std::ifstream stream(file, std::ios::binary);
    // The file is taken as bare rows of texels from its first byte.
    stream.seekg(static_cast<std::streamoff>(BytesOf(firstRow * size.x)));
    // Seventy rows come as 32, 32 and 6. The buffer is used again for each band, so the reader
    // must not keep the pointer.
    for (int done = 0; done < rowCount; done += bandHeight) {
        const int rows = std::min(bandHeight, rowCount - done);
        if (!stream.read(reinterpret_cast<char*>(band.data()), static_cast<std::streamsize>(BytesOf(rows * size.x))))
            throw std::runtime_error("cannot read the texture " + file.string());
        reader(firstRow + done, rows, band.data());
    }
}

void Texture::TakeChangedRows(const RowReader& reader) {
    if (changedBegin < changedEnd)
        ReadRows(changedBegin, changedEnd - changedBegin, reader);
    // Emptied only after the reader has returned: if it throws, the rows still count as changed.
    changedBegin = changedEnd = 0;
}

std::size_t Texture::BytesOf(int texelCount) const {
    return static_cast<std::size_t>(texelCount) * (format == Format::Coverage ? 1 : format == Format::Opaque ? 2 : 4);
}
