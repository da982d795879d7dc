#pragma once

#include "engine/canvas/Graphic.h"

namespace Brimo {

/// A texture as it is, such as the picture of a camera.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void BuildMesh(BatchList& mesh) override {
        mesh.Use(material.get(), texture.get());
        AddRect(mesh, GetRectTransform().GetRect(), uvRect, DrawnColor());
    }
    void DescribeFields(Fields& fields) override {
        Graphic::DescribeFields(fields);
        fields("texture", texture);
        fields("uvRect", uvRect);
    }
};

}  // namespace Brimo
