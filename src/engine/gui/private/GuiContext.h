#pragma once

#include <imgui.h>

#include <memory>

#include "engine/render/Batch.h"
#include "engine/render/Texture.h"

namespace Brimo {

/// Dear ImGui, fed from `Input` and drawn as the topmost batches of the overlay.
class GuiContext final : public BatchSource {
public:
    GuiContext();
    GuiContext(const GuiContext&) = delete;
    ~GuiContext();

    /// Opens one window without a frame, as large as the screen.
    void BeginFrame();
    void EndFrame();
    /// The baked size that scales best to `height` pixels.
    ImFont* FontFor(float height, bool isBold) const;

    std::optional<Placement> PlaceFor(const Camera* camera) override;
    void AddBatches(const Camera* camera, BatchList& list) override;

private:
    void BakeFonts();

    std::array<std::vector<ImFont*>, 2> fonts;  ///< Plain and bold, each from small to large.
    std::unique_ptr<Texture> fontTexture;
};

}  // namespace Brimo
