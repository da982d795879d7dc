/*
 * Keeps a picture's pixels in one packed block of bytes and remembers which rows the GPU copy
 * still lacks. Writes end in SetRegion, which copies the bytes and widens the range of changed
 * rows; the renderer takes that range and reports back through OnUploaded. Resize swaps in a new
 * block and drops the GPU copy as a whole.
 */
#include "engine/render/Texture.h"

#include <stb_image_write.h>

#include "engine/core/DataError.h"
#include "engine/core/Fields.h"

namespace Brimo {

// Width and height are still 0 when Resize runs, so it finds nothing to keep.
Texture::Texture(int width, int height, TextureFormat format) : format(format) {
    Resize(width, height);
}

std::size_t Texture::OffsetOf(int x, int y) const {
    // The last test matters for a render texture, which has a size but no bytes here.
    if (x < 0 || y < 0 || x >= width || y >= height || Bytes().empty())
        throw std::out_of_range("no such pixel in texture " + name);
    // In an RGBA texture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    return (static_cast<std::size_t>(y) * width + x) * BytesPerPixel();
}

Color32 Texture::GetPixel(int x, int y) const {
    const std::uint8_t* pixel = &Bytes()[OffsetOf(x, y)];
    if (format == TextureFormat::Alpha) return {255, 255, 255, *pixel};
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Texture::SetPixel(int x, int y, Color32 color) {
    const std::uint8_t channels[] = {color.r, color.g, color.b, color.a};
    // The last bytes are all four channels for `Rgba` but just the alpha for `Alpha`, which drops
    // the colour.
    SetRegion(x, y, 1, 1, std::span(channels).last(BytesPerPixel()));
}

void Texture::SetRegion(int x, int y, int regionWidth, int regionHeight,
                        std::span<const std::uint8_t> source) {
    if (regionWidth <= 0 || regionHeight <= 0) return;
    const std::size_t rowSize = static_cast<std::size_t>(regionWidth) * BytesPerPixel();
    // A negative x or y is caught by OffsetOf instead, on the first row and before a byte is
    // copied.
    if (x + regionWidth > width || y + regionHeight > height || source.size() < rowSize * regionHeight)
        throw std::out_of_range("the region does not fit texture " + name);
    for (int row = 0; row < regionHeight; ++row)
        std::copy_n(&source[row * rowSize], rowSize, &pixels.Edit()[OffsetOf(x, y + row)]);
    MarkRows(y, y + regionHeight);
}

void Texture::Resize(int newWidth, int newHeight) {
    if (newWidth < 0 || newHeight < 0) throw std::invalid_argument("a texture's size cannot be negative");
    const std::size_t rowSize = static_cast<std::size_t>(newWidth) * BytesPerPixel();
    const std::size_t keptSize = static_cast<std::size_t>(std::min(width, newWidth)) * BytesPerPixel();
    std::vector<std::uint8_t> resized(rowSize * newHeight);
    // OffsetOf still needs the old sides, so they are replaced after this loop. Going from 4x4 to
    // 2x8 in RGBA copies 8 bytes from each of 4 rows and leaves the upper 4 rows at 0. With
    // nothing to keep in a row, OffsetOf would throw.
    for (int row = 0; row < std::min(height, newHeight) && keptSize > 0; ++row)
        std::copy_n(&Bytes()[OffsetOf(0, row)], keptSize, &resized[row * rowSize]);
    pixels = Blob(std::move(resized));
    width = newWidth;
    height = newHeight;
    gpu.data.reset();
}

void Texture::OnUploaded(int firstRow, int endRow) const {
    const std::size_t rowSize = static_cast<std::size_t>(width) * BytesPerPixel();
    pixels.PageOut(firstRow * rowSize, (endRow - firstRow) * rowSize);
}

void Texture::ReleaseGpuCopy() const {
    if (!Bytes().empty()) gpu.data.reset();
}

void Texture::MarkRows(int first, int end) {
    // Equal ends mean no change. Row 0 of that empty range must not count: marking rows 5 to 7
    // gives 5 to 7, not 0 to 7.
    const bool isClean = changedRows.first == changedRows.second;
    changedRows = {isClean ? first : std::min(first, changedRows.first), std::max(end, changedRows.second)};
}

// Begins at the last row in memory and steps back with a negative stride, which needs no flipped
// copy. An `Alpha` texture gives a grey picture, and one without bytes an empty string.
std::string Texture::EncodePng() const {
    std::string png;
    if (Bytes().empty()) return png;
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    };
    // A PNG starts with its top row.
    stbi_write_png_to_func(append, &png, width, height, BytesPerPixel(), &Bytes()[OffsetOf(0, height - 1)],
                           -width * BytesPerPixel());
    return png;
}

void Texture::DescribeFields(Fields& fields) {
    fields("width", width);
    fields("height", height);
    fields("format", format);
    fields("filterMode", filterMode);
    fields("wrapMode", wrapMode);
    fields("hasMipMaps", hasMipMaps);
    fields("anisoLevel", anisoLevel);
    fields("pixels", pixels);
}

void Texture::OnFieldsLoaded() {
    // The signs are tested first, as a negative side would turn into a huge number in the cast.
    if (width < 0 || height < 0 ||
        Bytes().size() != static_cast<std::size_t>(width) * height * BytesPerPixel())
        throw DataError("a texture's size does not fit its pixels");
}

RenderTexture::RenderTexture(int width, int height) {
    // The sides are set without Resize, so no bytes are allocated and GetPixel throws.
    this->width = std::max(width, 1);
    this->height = std::max(height, 1);
    filterMode = FilterMode::Bilinear;
    wrapMode = WrapMode::Clamp;
    hasMipMaps = false;
}

}  // namespace Brimo
