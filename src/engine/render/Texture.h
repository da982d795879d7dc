#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Blob.h"
#include "engine/core/Asset.h"
#include "engine/render/Color32.h"
#include "engine/render/GpuCopy.h"

namespace Brimo {

/// `Alpha` has one byte a pixel and is sampled as white with that alpha.
enum class TextureFormat { Rgba, Alpha };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Repeat, Clamp };

/// A picture. Rows run from the bottom up, so pixel (0, 0) is at texture coordinate (0, 0). Alpha is not
/// premultiplied. Sides that are powers of two are drawn fastest.
class Texture : public Asset {
public:
    FilterMode filterMode = FilterMode::Trilinear;
    WrapMode wrapMode = WrapMode::Repeat;
    bool hasMipMaps = true;
    /// Heeded on a GPU only.
    int anisoLevel = 8;

    Texture() = default;
    /// All bytes start as 0.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba);

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return Vec2(width, height); }
    TextureFormat Format() const { return format; }
    int BytesPerPixel() const { return format == TextureFormat::Rgba ? 4 : 1; }
    std::span<const std::uint8_t> Bytes() const { return pixels.View(); }

    /// These throw for a place outside the picture.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    /// Replaces a block with tightly packed rows, the lowest first. Only the rows touched are uploaded again.
    void SetRegion(int x, int y, int regionWidth, int regionHeight, std::span<const std::uint8_t> source);
    /// Keeps the pixels that still fit, counted from the lower left corner.
    void Resize(int newWidth, int newHeight);

    std::string EncodePng() const;

    void DescribeFields(Fields& fields) override;
    void OnFieldsLoaded() override;

    /// For the renderer: the first and the past-the-end row changed since the last call.
    std::pair<int, int> TakeChangedRows() const { return std::exchange(changedRows, {}); }
    /// For the renderer: the rows from `firstRow` to before `endRow` are on the GPU.
    void OnUploaded(int firstRow, int endRow) const;
    /// Lets go of the renderer's copy, for a picture that will be out of sight for a while; the next draw
    /// uploads the pixels again. A render texture, whose pixels are only that copy, keeps it.
    void ReleaseGpuCopy() const;
    mutable GpuCopy gpu;

protected:
    int width = 0;
    int height = 0;

private:
    std::size_t OffsetOf(int x, int y) const;
    void MarkRows(int first, int end);

    TextureFormat format = TextureFormat::Rgba;
    Blob pixels;
    mutable std::pair<int, int> changedRows;
};

/// A texture that a camera draws into. Its pixels live on the GPU: see `Graphics::ReadPixels`.
class RenderTexture : public Texture {
public:
    /// Above 1, edges are smoothed with four samples a pixel. Set it before the first use.
    int antiAliasing = 1;

    RenderTexture(int width, int height);
};

}  // namespace Brimo
