/*
 * Finds renderers near a region from an array sorted by cell, plus two lists that are gone through
 * whole. Find first brings these up to date: a new version of the active list rebuilds them, moved
 * renderers leave their place for `roaming`, and rested ones go back. A filed renderer's
 * `culling.place` is its index in `filed`, and -1 stands for a renderer that is in one of the
 * other lists.
 */
#include "engine/render/private/CullingGrid.h"

#include "engine/core/Time.h"
#include "engine/render/ActiveList.h"
#include "engine/render/private/GpuMaterial.h"

namespace Brimo {

namespace {

// One such material is enough, and empty slots do not count.
bool KeepsColourInHaze(const MeshRenderer& renderer) {
    return std::ranges::any_of(renderer.sharedMaterials, [](const std::shared_ptr<Material>& material) {
        return material && !GpuMaterial::Of(*material).TakesHaze();
    });
}

}  // namespace

void CullingGrid::Find(const Bounds& region, std::vector<const MeshRenderer*>& found) {
    // A rebuild also empties the moved list, so TakeMoved then has nothing to do. TakeMoved runs
    // before the search so that no renderer is looked for in a cell it has left.
    if (version != ActiveList<MeshRenderer>::Version()) Rebuild();
    TakeMoved();
    FileResting();
    candidates.assign(everyTime.begin(), everyTime.end());
    candidates.insert(candidates.end(), roaming.begin(), roaming.end());
    if (columns > 0 && !region.IsEmpty()) {
        // A filed renderer reaches at most half a cell beyond its own; the tests of the view may pass a box
        // just outside a corner, so a whole cell is searched.
        const auto clampedCell = [&](float at, int count) {
            // The limit is applied while the index is still a float, so a huge region cannot
            // overflow the int. With cells of 32 and 10 columns, -5 gives 0, 70 gives 2 and 400
            // gives 9.
            const float index = std::floor(at / size);
            return index >= 0.0f ? static_cast<int>(std::min(index, static_cast<float>(count - 1))) : 0;
        };
        const float reach = size;
        const int firstColumn = clampedCell(region.min.x - reach - origin.x, columns);
        const int lastColumn = clampedCell(region.max.x + reach - origin.x, columns);
        const int firstRow = clampedCell(region.min.z - reach - origin.y, rows);
        const int lastRow = clampedCell(region.max.z + reach - origin.y, rows);
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                const int cell = row * columns + column;
                for (int place = cellStarts[cell]; place < cellStarts[cell + 1]; ++place) {
                    // A renderer missing from its place is roaming and was added above, so it is
                    // not found twice.
                    if (filed[place].renderer) candidates.push_back(filed[place]);
                }
            }
        }
    }
    // The lists and cells come in their own orders. Sorting makes the result independent of where
    // a renderer is kept at the moment.
    std::ranges::sort(candidates, {}, &Entry::order);
    for (const Entry& entry : candidates) found.push_back(entry.renderer);
}

void CullingGrid::Rebuild() {
    version = ActiveList<MeshRenderer>::Version();
    const std::vector<MeshRenderer*>& all = ActiveList<MeshRenderer>::All();
    // The flag stands for being in the moved list, so both are reset together.
    for (MeshRenderer* renderer : MeshRenderer::moved) renderer->culling.isListed = false;
    MeshRenderer::moved.clear();
    filed.clear();
    everyTime.clear();
    roaming.clear();

    Bounds extent;
    for (const MeshRenderer* renderer : all) {
        const Bounds bounds = renderer->GetBounds();
        // Centres are enough, since they decide the cell; a huge mesh does not stretch the grid.
        if (!bounds.IsEmpty()) extent.Include(bounds.Center());
    }
    origin = {extent.min.x, extent.min.z};
    const Vec3 span = extent.Size();
    // Cells double in size until the grid is small enough. A span of 4000 by 4000 needs 126 * 126
    // = 15876 cells of 32, which is too many, but 63 * 63 = 3969 cells of 64.
    size = cellSize;
    while ((std::floor(span.x / size) + 1.0f) * (std::floor(span.z / size) + 1.0f) > maxCells) size *= 2.0f;
    // Without a single centre there are no cells: CellOf then gives -1 and Find skips the search.
    columns = extent.IsEmpty() ? 0 : static_cast<int>(std::floor(span.x / size)) + 1;
    rows = extent.IsEmpty() ? 0 : static_cast<int>(std::floor(span.z / size)) + 1;

    // Each list has room for all renderers, so moving entries between them later allocates
    // nothing.
    roaming.reserve(all.size());
    everyTime.reserve(all.size());
    candidates.reserve(all.size());
    filed.reserve(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i]->culling.place = -1;
        const int cell = CellFor(*all[i]);
        (cell < 0 ? everyTime : filed).push_back({all[i], i, cell});
    }
    std::ranges::sort(filed, {}, &Entry::cell);
    cellStarts.assign(static_cast<std::size_t>(columns * rows) + 1, 0);
    // Counts are stored one cell further on, so that the running sum turns them into starts. Cells
    // with 2, 0 and 3 entries give 0, 2, 0, 3 and then 0, 2, 2, 5; equal neighbours mark an empty
    // cell.
    for (const Entry& entry : filed) ++cellStarts[entry.cell + 1];
    for (std::size_t cell = 1; cell < cellStarts.size(); ++cell) cellStarts[cell] += cellStarts[cell - 1];
    // Places are known only after the sort.
    for (std::size_t place = 0; place < filed.size(); ++place) {
        filed[place].place = static_cast<int>(place);
        filed[place].renderer->culling.place = static_cast<int>(place);
    }
}

int CullingGrid::CellFor(const MeshRenderer& renderer) const {
    const Bounds bounds = renderer.GetBounds();
    const Vec3 extent = bounds.Size();
    // Height does not count, as a cell has no top or bottom.
    if (bounds.IsEmpty() || extent.x > size || extent.z > size || KeepsColourInHaze(renderer)) return -1;
    return CellOf(bounds.Center());
}

int CullingGrid::CellOf(Vec3 point) const {
    // Rounding down matters left of the origin: -0.5 must become -1, which is outside, and a bare
    // cast would make it 0.
    const int column = static_cast<int>(std::floor((point.x - origin.x) / size));
    const int row = static_cast<int>(std::floor((point.z - origin.y) / size));
    if (column < 0 || column >= columns || row < 0 || row >= rows) return -1;
    return row * columns + column;
}

void CullingGrid::TakeMoved() {
    // A renderer may be in this list only while it is filed, because its place is used as an
    // index.
    for (MeshRenderer* renderer : MeshRenderer::moved) {
        renderer->culling.isListed = false;
        Entry& left = filed[renderer->culling.place];
        // The copy keeps the cell and place as the way back, so it is taken before the pointer is
        // cleared.
        roaming.push_back(left);
        left.renderer = nullptr;
        renderer->culling.place = -1;
    }
    MeshRenderer::moved.clear();
}

void CullingGrid::FileResting() {
    const int now = Time::FrameCount();
    std::erase_if(roaming, [&](const Entry& entry) {
        MeshRenderer& renderer = *entry.renderer;
        // The cheap test comes first. A renderer that last moved in frame 100 can return in frame
        // 131. Its old place is still free, since no other entry is ever put there.
        if (now - renderer.culling.lastMoved <= restingFrames || CellFor(renderer) != entry.cell)
            return false;
        filed[entry.place].renderer = &renderer;
        renderer.culling.place = entry.place;
        return true;
    });
}

}  // namespace Brimo
