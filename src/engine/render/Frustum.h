#pragma once

#include <array>

#include "engine/core/Shapes.h"

namespace Brimo {

/// The space that a projection sees.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& toClip) {
        const Mat4 rows = glm::transpose(toClip);
        for (int axis = 0; axis < 3; ++axis) {
            planes[2 * axis] = rows[3] - rows[2 - axis];
            planes[2 * axis + 1] = rows[3] + rows[2 - axis];
        }
    }

    /// May also be true for a box just outside a corner.
    bool Touches(const Bounds& box) const {
        if (box.IsEmpty()) return false;
        for (const Vec4& p : planes) {
            const float reach = p.x * (p.x > 0.0f ? box.max.x : box.min.x) +
                                p.y * (p.y > 0.0f ? box.max.y : box.min.y) +
                                p.z * (p.z > 0.0f ? box.max.z : box.min.z);
            if (!(reach + p.w >= 0.0f)) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes;
};

}  // namespace Brimo
