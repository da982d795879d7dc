#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/render/private/GlContext.h"

namespace Brimo {

class GpuTexture : public GpuCopy::Data {
public:
    /// Binds the texture to the active unit, uploading what has changed.
    static GpuTexture& Bind(const Texture& texture);

    /// For a render texture: makes it what is drawn into.
    static void BeginDrawing(const RenderTexture& target);
    /// Brings what was drawn into the texture, and leaves it bound for reading pixels.
    static void EndDrawing(const RenderTexture& target);

    explicit GpuTexture(const Texture& texture);
    ~GpuTexture() override;

private:
    struct Target {
        GlFramebuffer plain;
        GlFramebuffer multisampled;
        GlRenderbuffer samples;
        GlRenderbuffer depth;
        bool isMultisampled = false;
    };

    /// What storage a picture takes.
    struct Layout {
        int width, height, levels;
        bool isAlpha;
        bool operator==(const Layout&) const = default;
    };

    /// Drops the copies of large pictures that the last frame did not draw, such as those of another screen.
    /// Allocating storage that large is slow on a software rasteriser, so `name` takes over that of one with
    /// the same layout, if there is one; the result says whether it did.
    static bool MakeRoom(const Layout& layout, GlTexture& name);
    static Target& TargetOf(const RenderTexture& texture);
    static void Upload(const Texture& texture, int firstRow, int endRow);

    const Texture& source;
    Layout layout;
    bool isLarge;
    std::int64_t lastFrameUsed = 0;
    GlTexture name;
    std::unique_ptr<Target> target;
};

}  // namespace Brimo
