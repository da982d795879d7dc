#pragma once

#include "engine/render/MeshRenderer.h"

namespace Brimo {

/// Finds the mesh renderers that may touch a region without visiting those far from it, so that the cost
/// of culling follows the view and not the size of the level. Renderers that have stood still for a while
/// are filed in square columns of the ground plane by their centre. Those that move, are larger than a
/// cell, have no mesh or keep their colour in the haze are looked at every time.
class CullingGrid {
public:
    /// Appends to `found`, in the order in which they were enabled, each renderer whose bounds may touch
    /// `region`, and maybe a few more.
    void Find(const Bounds& region, std::vector<const MeshRenderer*>& found);

private:
    static constexpr float cellSize = 32.0f;  ///< Units.
    static constexpr int maxCells = 4096;
    static constexpr int restingFrames = 30;  ///< Still for this long, a renderer is filed again.

    struct Entry {
        MeshRenderer* renderer;  ///< Null in a place whose renderer has moved away.
        std::size_t order;       ///< In the list of active renderers.
        int cell = -1;
        int place = -1;  ///< In `filed`.
    };

    void Rebuild();
    void TakeMoved();
    void FileResting();
    /// The cell for the renderer where it is now, or -1 if it must be looked at every time.
    int CellFor(const MeshRenderer& renderer) const;
    int CellOf(Vec3 point) const;

    std::uint64_t version = ~std::uint64_t{0};
    Vec2 origin;  ///< Corner of the first cell, on x and z.
    float size = cellSize;
    int columns = 0;
    int rows = 0;
    /// Sorted by cell, which keeps its places until the next rebuild, so that a steady frame allocates
    /// nothing. A renderer that comes to rest in another cell is looked at every time until then.
    std::vector<Entry> filed;
    std::vector<int> cellStarts;  ///< Where each cell's places begin in `filed`, and one past the last.
    std::vector<Entry> everyTime;
    std::vector<Entry> roaming;
    std::vector<Entry> candidates;
};

}  // namespace Brimo
