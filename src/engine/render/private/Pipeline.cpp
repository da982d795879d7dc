/*
 * Turns lists of items and batches into draw calls and counts them. SetPass comes first, since it
 * sets the viewport and the uniforms that the shaders share. Meshes, sorted by DrawOpaque or taken
 * as they come by DrawInOrder, go through FindRuns, which gathers neighbours of equal look, and
 * DrawRuns, which draws a whole run in one call. Flush draws streamed batches in a way of its own.
 * Runs point into the items, which must stay put until they are drawn.
 */
#include "engine/render/private/Pipeline.h"

namespace Brimo {

namespace {

void Switch(GLenum capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
}

void SetClip(const std::optional<Rect>& clip) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const auto toPixels = [](Vec2 point) {
        constexpr float farthest = 32000.0f;
        point = glm::clamp(point, 0.0f, farthest);
        return glm::ivec2(Math::RoundToInt(point.x), Math::RoundToInt(point.y));
    };
    const glm::ivec2 low = toPixels(clip->Min());
    // Corners are rounded, not the size, so clips that share an edge still meet: 10.4 to 20.6
    // becomes 10 to 21. Corners the wrong way round give a size of zero, as a negative one is an
    // error.
    const glm::ivec2 size = glm::max(toPixels(clip->Max()) - low, 0);
    glScissor(low.x, low.y, size.x, size.y);
}

}  // namespace

bool DrawItem::Absorb(const DrawItem& next) {
    if (mesh != next.mesh || pose != next.pose || material != next.material ||
        range.first + range.count != next.range.first)
        return false;
    range.count += next.range.count;
    // Beyond the few chunks nearby there are few pixels, so reading the shadow map there costs less than a
    // call.
    isShadowed |= next.isShadowed;
    distance = std::min(distance, next.distance);
    return true;
}

void Pipeline::Reserve(std::size_t items) {
    poses.reserve(items);
    runs.reserve(items);
}

void Pipeline::SetPass(const PassUniforms& uniforms) {
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, passBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
    glViewport(0, 0, static_cast<int>(uniforms.screen.x), static_cast<int>(uniforms.screen.y));
    glDepthFunc(GL_LEQUAL);
}

void Pipeline::Clear(std::optional<Color> color, bool clearsDepth) {
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    // Clearing obeys the depth mask, so it has to be on, whatever was drawn before.
    glDepthMask(GL_TRUE);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (clearsDepth ? GL_DEPTH_BUFFER_BIT : 0));
}

void Pipeline::DrawOpaque(std::vector<DrawItem>& items, GLenum culledFace) {
    std::ranges::sort(items, [](const DrawItem& a, const DrawItem& b) {
        return a.Look() != b.Look() ? a.Look() < b.Look() : a.distance < b.distance;
    });
    std::size_t kept = 0;
    for (const DrawItem& item : items) {
        // Items with a pose are left whole, as copies of a mesh must keep equal ranges to share a
        // call. Writing never overtakes reading, since kept is at most the number of items read.
        if (kept == 0 || item.pose || !items[kept - 1].Absorb(item)) items[kept++] = item;
    }
    items.resize(kept);
    FindRuns(items);
    // Only the runs move; each still finds its poses through first.
    std::ranges::sort(runs, {},
                      [](const Run& run) { return std::pair(run.item->distance, run.item->range); });
    DrawRuns(culledFace);
}

void Pipeline::DrawInOrder(std::span<const DrawItem> items) {
    FindRuns(items);
    DrawRuns(GL_BACK);
}

void Pipeline::FindRuns(std::span<const DrawItem> items) {
    runs.clear();
    poses.clear();
    for (const DrawItem& item : items) {
        if (runs.empty() || runs.back().item->Look() != item.Look())
            runs.push_back({&item, static_cast<int>(poses.size()), 0});
        ++runs.back().count;
        poses.push_back(ToInstancePose(item.pose ? *item.pose : Mat4(1.0f)));
    }
}

void Pipeline::DrawRuns(GLenum culledFace) {
    if (runs.empty()) return;
    UploadTo(GL_ARRAY_BUFFER, poseBuffer, poses, GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glCullFace(culledFace);
    const DrawItem* applied = nullptr;
    for (const auto& [item, first, count] : runs) {
        if (!applied || applied->material != item->material || applied->isShadowed != item->isShadowed) {
            GpuMaterial& material = GpuMaterial::Of(*item->material);
            // A material that cannot be applied leaves nothing applied, so the next run tries its
            // own afresh.
            applied = material.Apply(item->isShadowed) ? item : nullptr;
            if (!applied) continue;
            Switch(GL_CULL_FACE, !material.IsTwoSided());
        }
        // Mirroring turns the corners of a triangle round, so the other winding is then the front.
        glFrontFace(item->isMirrored ? GL_CCW : GL_CW);
        item->mesh->Draw(item->range, poseBuffer, first, count);
        Count(item->range, count);
    }
}

void Pipeline::Flush(BatchList& list, bool testsDepth) {
    if (!list.indices.empty()) {
        batches.Upload(list);
        Switch(GL_DEPTH_TEST, testsDepth);
        glDisable(GL_CULL_FACE);
        for (std::size_t i = 0; i < list.batches.size(); ++i) {
            const BatchList::Batch& batch = list.batches[i];
            // A batch stores only where it begins; it ends where the next begins, the last one
            // with the list.
            const std::size_t end =
                i + 1 < list.batches.size() ? list.batches[i + 1].firstIndex : list.indices.size();
            const IndexRange range{static_cast<int>(batch.firstIndex),
                                   static_cast<int>(end - batch.firstIndex)};
            GpuMaterial& material = GpuMaterial::Of(batch.material ? *batch.material : plainBatchMaterial);
            if (range.count == 0 || !material.Apply(false, batch.texture)) continue;
            SetClip(batch.clip);
            batches.Draw(range);
            Count(range, 1);
        }
        // Left on, the scissor would cut later draws and clears as well.
        SetClip(std::nullopt);
    }
    list.Clear();
}

void Pipeline::Count(IndexRange range, int instances) {
    ++stats.drawCalls;
    stats.triangles += range.count / 3 * instances;
}

}  // namespace Brimo
