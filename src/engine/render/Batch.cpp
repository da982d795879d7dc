/*
 * Gathers quads as indexed triangles and cuts the index list into runs drawn alike; `Use` must
 * come before the quads it applies to.
 */
#include "engine/render/Batch.h"

namespace Brimo {

void BatchList::Use(const Material* material, const Texture* texture, std::optional<Rect> clip) {
    const auto end = static_cast<std::uint32_t>(indices.size());
    // A last batch that no index followed would draw nothing, so it goes, and the one before it
    // may then be continued.
    if (!batches.empty() && batches.back().firstIndex == end) batches.pop_back();
    // Borrowing the last batch's first index leaves material, texture and clip to decide the
    // comparison.
    if (!batches.empty() && batches.back() == Batch{material, texture, clip, batches.back().firstIndex})
        return;
    batches.push_back({material, texture, clip, end});
}

void BatchList::AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c,
                        const BatchVertex& d) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void BatchList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

}  // namespace Brimo
