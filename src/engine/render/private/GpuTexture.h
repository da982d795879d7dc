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

    /// Drops the copies of large pictures that the last frame did not draw, such as those of another screen.
    static void MakeRoom();
    static Target& TargetOf(const RenderTexture& texture);
    static void Upload(const Texture& texture, int firstRow, int endRow);

    const Texture& source;
    bool isLarge;
    std::int64_t lastFrameUsed = 0;
    GlTexture name;
    std::unique_ptr<Target> target;
};

}  // namespace Brimo
