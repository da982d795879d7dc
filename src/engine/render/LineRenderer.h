#pragma once

#include "engine/render/Renderer.h"

namespace Brimo {

/// Draws a ribbon through points, turned to face the camera. Its texture's u runs along it.
class LineRenderer : public BatchRenderer {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Colors::white;
    Color endColor = Colors::white;

    Bounds GetBounds() const override;
    void DescribeFields(Fields& fields) override;

private:
    void AddBatches(const Camera* camera, BatchList& list) override;
    Vec3 WorldPoint(std::size_t index) const;
};

}  // namespace Brimo
