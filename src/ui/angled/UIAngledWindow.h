#pragma once

#include "engine/canvas/Image.h"

namespace Brimo {

/// The slanted panel behind a window, drawn with a material of its own.
class UIAngledWindow : public Image {
public:
    /// Stretched over the panel. Null: the resource "Sprites/ui/window".
    std::shared_ptr<Sprite> backgroundTexture;
    /// Tiled over the background, except where it has `patternIgnoreColor`.
    std::shared_ptr<Texture> patternTexture;
    Color patternIgnoreColor = Colors::white;
    /// Stretched over the panel; its alpha says how strongly the pattern shows.
    std::shared_ptr<Texture> maskTexture;
    /// A clone makes its own.
    std::shared_ptr<Material> theMaterial;

    /// Hands size and textures to the material. Drawing does so too after a change of size.
    void Refresh();

    void BuildMesh(BatchList& mesh) override;
    void DescribeFields(Fields& fields) override;

private:
    void OnStart() override { Refresh(); }

    std::optional<Vec2> refreshedSize;
};

}  // namespace Brimo
