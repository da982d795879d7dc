#pragma once

#include "engine/canvas/Image.h"

namespace Brimo {

/// A slanted bar, filled from the left.
///
/// Vertex channels: 0 is (width, height, fill, the fill's alpha); 1 is the background's colour and 2 the
/// fill's, their red, green and blue times the scale ratio, which is the w of 2; 3 is the vertex's place.
class UIAngledProgress : public Image {
public:
    /// Kept in 0..1 from the next frame on.
    float fillValue = 0.3f;
    Color backgroundColor = Colors::grey;
    Color fillColor{0.0f, 1.0f, 1.0f};
    std::shared_ptr<Material> theMaterial;

    void Refresh() { fillValue = Math::Clamp01(fillValue); }

    void BuildMesh(BatchList& mesh) override;
    void DescribeFields(Fields& fields) override;

private:
    void OnWake() override;
    void OnUpdate() override { Refresh(); }
};

}  // namespace Brimo
