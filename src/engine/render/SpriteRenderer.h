#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Brimo {

/// Draws a sprite in its object's xy plane. It needs no material.
class SpriteRenderer : public BatchRenderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Colors::white;

    Bounds GetBounds() const override;
    void DescribeFields(Fields& fields) override;

private:
    void AddBatches(const Camera* camera, BatchList& list) override;
};

}  // namespace Brimo
