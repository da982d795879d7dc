#pragma once

#include "engine/canvas/Image.h"

namespace Brimo {

/// An image with slanted sides, which its shader cuts. On a button it also shows hovering and pressing.
///
/// Vertex channels: 0 is (width, height, left cut, right cut); 1 is positive in x and y for a left and a
/// right cut that lean left; 3 is the vertex's place from the lower left corner.
class UIAngledImage : public Image {
public:
    Color backgroundColor = Colors::white;
    /// How far a side leans over the image's height.
    float cutSizeLeft = 0.0f;
    float cutSizeRight = 0.0f;
    /// Makes that cut as large as the image is high: 45 degrees.
    bool cutFromCornerLeft = true;
    bool cutFromCornerRight = true;
    /// Set: that side leans like "/".
    bool cutLeftSlashRight = true;
    bool cutRightSlashRight = true;
    std::shared_ptr<Material> theMaterial;

    /// Takes over the cuts that follow from the height. Drawing does so too.
    void Refresh();
    void SetColor(Color targetColor) { backgroundColor = targetColor; }
    /// The same cut on both sides, whatever the height.
    void SetCuts(float size);

    void BuildMesh(BatchList& mesh) override;
    void DescribeFields(Fields& fields) override;

private:
    void OnWake() override;
};

}  // namespace Brimo
