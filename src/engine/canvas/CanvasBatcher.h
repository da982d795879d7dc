#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Batch.h"

namespace Brimo {

class Graphic;
class Transform;

/// Gathers a canvas's triangles into few draw calls. A graphic joins an earlier batch of its material and
/// texture whenever it overlaps nothing that is drawn in between, so the picture stays the same.
class CanvasBatcher {
public:
    /// `camera` is null for the overlay.
    void Add(const Transform& canvasRoot, const Camera* camera, BatchList& list);

private:
    struct Bucket {
        BatchList::Batch style;
        std::vector<std::uint32_t> indices;
        std::vector<Rect> covered;  ///< On the screen.
    };

    /// What the objects above hand down.
    struct Inherited {
        float alpha = 1.0f;
        std::optional<Rect> clip;
    };

    void Visit(const Transform& node, Inherited inherited, BatchList& list);
    void AddGraphic(Graphic& graphic, const Inherited& inherited, BatchList& list);
    Rect ToScreen(const Rect& area, const Mat4& localToWorld) const;
    Bucket& BucketFor(const BatchList::Batch& style, const Rect& area);

    const Transform* root = nullptr;
    Mat4 worldToScreen;
    Rect screen;
    BatchList mesh;
    /// Those past `bucketCount` are kept for their memory.
    std::vector<Bucket> buckets;
    std::size_t bucketCount = 0;
};

}  // namespace Brimo
