#include "engine/render/private/CullingGrid.h"

#include "engine/core/Time.h"
#include "engine/render/ActiveList.h"
#include "engine/render/private/GpuMaterial.h"

namespace Brimo {

namespace {

bool KeepsColourInHaze(const MeshRenderer& renderer) {
    return std::ranges::any_of(renderer.sharedMaterials, [](const std::shared_ptr<Material>& material) {
        return material && !GpuMaterial::Of(*material).TakesHaze();
    });
}

}  // namespace

void CullingGrid::Find(const Bounds& region, std::vector<const MeshRenderer*>& found) {
    if (version != ActiveList<MeshRenderer>::Version()) Rebuild();
    TakeMoved();
    FileResting();
    candidates.assign(everyTime.begin(), everyTime.end());
    candidates.insert(candidates.end(), roaming.begin(), roaming.end());
    if (columns > 0 && !region.IsEmpty()) {
        // A filed renderer reaches at most half a cell beyond its own; the tests of the view may pass a box
        // just outside a corner, so a whole cell is searched.
        const auto clampedCell = [&](float at, int count) {
            return std::clamp(static_cast<int>(std::floor(at / size)), 0, count - 1);
        };
        const float reach = size;
        const int firstColumn = clampedCell(region.min.x - reach - origin.x, columns);
        const int lastColumn = clampedCell(region.max.x + reach - origin.x, columns);
        const int firstRow = clampedCell(region.min.z - reach - origin.y, rows);
        const int lastRow = clampedCell(region.max.z + reach - origin.y, rows);
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                const std::vector<Entry>& cell = cells[row * columns + column];
                candidates.insert(candidates.end(), cell.begin(), cell.end());
            }
        }
    }
    std::ranges::sort(candidates, {}, &Entry::order);
    for (const Entry& entry : candidates) found.push_back(entry.renderer);
}

void CullingGrid::Rebuild() {
    version = ActiveList<MeshRenderer>::Version();
    const std::vector<MeshRenderer*>& all = ActiveList<MeshRenderer>::All();
    for (MeshRenderer* renderer : MeshRenderer::moved) renderer->culling.isListed = false;
    MeshRenderer::moved.clear();
    everyTime.clear();
    roaming.clear();
    for (std::vector<Entry>& cell : cells) cell.clear();

    Bounds extent;
    for (const MeshRenderer* renderer : all) {
        const Bounds bounds = renderer->GetBounds();
        if (!bounds.IsEmpty()) extent.Include(bounds.Center());
    }
    origin = {extent.min.x, extent.min.z};
    const Vec3 span = extent.Size();
    size = cellSize;
    while ((std::floor(span.x / size) + 1.0f) * (std::floor(span.z / size) + 1.0f) > maxCells) size *= 2.0f;
    columns = extent.IsEmpty() ? 0 : static_cast<int>(std::floor(span.x / size)) + 1;
    rows = extent.IsEmpty() ? 0 : static_cast<int>(std::floor(span.z / size)) + 1;
    cells.resize(static_cast<std::size_t>(columns * rows));

    roaming.reserve(all.size());
    everyTime.reserve(all.size());
    candidates.reserve(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i]->culling.cell = -1;
        if (!File({all[i], i})) everyTime.push_back({all[i], i});
    }
}

/// Files it unless it must be looked at every time.
bool CullingGrid::File(const Entry& entry) {
    MeshRenderer& renderer = *entry.renderer;
    const Bounds bounds = renderer.GetBounds();
    const Vec3 extent = bounds.Size();
    if (bounds.IsEmpty() || extent.x > size || extent.z > size || KeepsColourInHaze(renderer)) return false;
    const int cell = CellOf(bounds.Center());
    if (cell < 0) return false;
    renderer.culling.cell = cell;
    cells[cell].push_back(entry);
    return true;
}

int CullingGrid::CellOf(Vec3 point) const {
    const int column = static_cast<int>(std::floor((point.x - origin.x) / size));
    const int row = static_cast<int>(std::floor((point.z - origin.y) / size));
    if (column < 0 || column >= columns || row < 0 || row >= rows) return -1;
    return row * columns + column;
}

void CullingGrid::TakeMoved() {
    for (MeshRenderer* renderer : MeshRenderer::moved) {
        renderer->culling.isListed = false;
        std::vector<Entry>& cell = cells[renderer->culling.cell];
        const auto filed = std::ranges::find(cell, renderer, &Entry::renderer);
        roaming.push_back(*filed);
        cell.erase(filed);
        renderer->culling.cell = -1;
    }
    MeshRenderer::moved.clear();
}

void CullingGrid::FileResting() {
    const int now = Time::FrameCount();
    std::erase_if(roaming, [&](const Entry& entry) {
        return now - entry.renderer->culling.lastMoved > restingFrames && File(entry);
    });
}

}  // namespace Brimo
