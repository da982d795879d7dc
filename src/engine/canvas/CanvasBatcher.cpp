/*
 * Walks the tree under a canvas depth first and sorts the triangles of each visible graphic into
 * buckets, which become the draw calls. `Add` sets the root, the screen and the projection that
 * the other methods read, so it has to come first. Vertices go straight into the caller's list in
 * world space, while indices wait in the buckets until the walk is over, since a later graphic may
 * still join an early bucket. Overlap is judged by upright screen rectangles, not by the shapes
 * themselves.
 */
#include "engine/canvas/CanvasBatcher.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace Brimo {

namespace {

// Half a step of an 8-bit alpha: whatever is fainter would round to 0.
constexpr float faintestAlpha = 0.5f / 255.0f;

Rect FlatOf(const Bounds& bounds) {
    return {bounds.min.x, bounds.min.y, bounds.Size().x, bounds.Size().y};
}

// Rectangles that do not meet give a size of 0, never a negative one; `AddGraphic` takes that as
// nothing to draw.
Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f);
    return {min.x, min.y, size.x, size.y};
}

// Strict, so neighbours that only share an edge, such as 0 to 10 and 10 to 20, do not keep each
// other out of a batch.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.Min()) && outer.Contains(inner.Max());
}

}  // namespace

void CanvasBatcher::Add(const Transform& canvasRoot, const Camera* camera, BatchList& list) {
    const Vec2 size = camera ? camera->PixelSize() : Screen::Size();
    const Vec3 half(size * 0.5f, 1.0f);
    root = &canvasRoot;
    screen = {0.0f, 0.0f, size.x, size.y};
    // Takes the camera's -1 to 1 range to pixels: on a width of 800, half is 400, so -1 lands on 0
    // and 1 on 800.
    worldToScreen =
        camera ? Math::TRS(half, {}, half) * camera->Projection() * camera->WorldToView() : Mat4();
    bucketCount = 0;
    Visit(canvasRoot, {}, list);
    for (const Bucket& bucket : std::span(buckets).first(bucketCount)) {
        list.Use(bucket.style.material, bucket.style.texture, bucket.style.clip);
        list.indices.insert(list.indices.end(), bucket.indices.begin(), bucket.indices.end());
    }
}

// `inherited` is a copy, so what a node changes reaches its descendants but not its siblings.
void CanvasBatcher::Visit(const Transform& node, Inherited inherited, BatchList& list) {
    if (const auto* const rect = dynamic_cast<const RectTransform*>(&node)) {
        const RectTransform::Parts& parts = rect->parts;
        if (parts.canvas && &node != root) return;
        if (parts.group) inherited.alpha *= Math::Clamp01(parts.group->alpha);
        // Group alphas are clamped to 1, so nothing further down can become more visible and the
        // whole branch is dropped.
        if (inherited.alpha < faintestAlpha) return;
        if (parts.graphic) AddGraphic(*parts.graphic, inherited, list);
        // Comes after the graphic, so a mask cuts its children but not the graphic on its own
        // object. Nested masks narrow each other.
        if (parts.mask) {
            inherited.clip =
                Intersection(inherited.clip.value_or(screen), ToScreen(rect->GetRect(), node.LocalToWorld()));
        }
    }
    for (const Transform* child : node.GetChildren()) {
        if (child->GetGameObject().IsActiveSelf()) Visit(*child, inherited, list);
    }
}

void CanvasBatcher::AddGraphic(Graphic& graphic, const Inherited& inherited, BatchList& list) {
    if (graphic.color.a * inherited.alpha < faintestAlpha) return;
    mesh.Clear();
    graphic.BuildMesh(mesh);
    if (mesh.indices.empty()) return;

    Bounds bounds;
    for (const BatchVertex& vertex : mesh.vertices) bounds.Include(vertex.position);
    const Mat4& localToWorld = graphic.GetTransform().LocalToWorld();
    const Rect area = ToScreen(FlatOf(bounds), localToWorld);
    const Rect visible = Intersection(area, inherited.clip.value_or(screen));
    if (visible.width <= 0.0f || visible.height <= 0.0f) return;
    // A graphic wholly inside the clip goes without one and can so share a batch with unmasked
    // graphics.
    const bool isCut = inherited.clip && !Encloses(*inherited.clip, area);

    // Mesh indices count from the mesh's own first vertex; with 40 vertices already in the list,
    // index 3 becomes 43.
    const auto firstVertex = static_cast<std::uint32_t>(list.vertices.size());
    for (BatchVertex vertex : mesh.vertices) {
        vertex.position = Math::MultiplyPoint(localToWorld, vertex.position);
        vertex.color.a = static_cast<std::uint8_t>(vertex.color.a * inherited.alpha + 0.5f);
        list.vertices.push_back(vertex);
    }
    for (std::size_t i = 0; i < mesh.batches.size(); ++i) {
        const BatchList::Batch& part = mesh.batches[i];
        const std::size_t end =
            i + 1 < mesh.batches.size() ? mesh.batches[i + 1].firstIndex : mesh.indices.size();
        Bucket& bucket =
            BucketFor({part.material, part.texture, isCut ? inherited.clip : std::nullopt}, visible);
        // Every part claims the whole graphic's rectangle, so a later part of another style cannot
        // slip below an earlier one.
        bucket.covered.push_back(visible);
        for (std::size_t index = part.firstIndex; index < end; ++index)
            bucket.indices.push_back(firstVertex + mesh.indices[index]);
    }
}

Rect CanvasBatcher::ToScreen(const Rect& area, const Mat4& localToWorld) const {
    const Vec2 max = area.Max();
    Bounds bounds;
    for (const Vec2& corner : {area.Min(), Vec2(area.x, max.y), max, Vec2(max.x, area.y)}) {
        const Vec4 point = worldToScreen * (localToWorld * Vec4(corner, 0.0f, 1.0f));
        // A corner level with or behind the camera has no place on the screen, so the whole screen
        // stands in for the area.
        if (point.w <= 0.0f) return screen;
        bounds.Include(Vec3(point) / point.w);
    }
    return FlatOf(bounds);
}

// Searches from the top bucket down to the first one that the area overlaps. The style is compared
// before that test, because joining the overlapped bucket itself is fine: its indices are drawn in
// order. The reference holds until the next call, which may move the buckets.
CanvasBatcher::Bucket& CanvasBatcher::BucketFor(const BatchList::Batch& style, const Rect& area) {
    const auto overlaps = [&](const Rect& other) { return Overlap(area, other); };
    Bucket* earliest = nullptr;
    std::size_t place = bucketCount;
    for (; place > 0; --place) {
        Bucket& below = buckets[place - 1];
        if (below.style == style) earliest = &below;
        if (std::ranges::any_of(below.covered, overlaps)) break;
    }
    if (earliest) return *earliest;

    // A new batch goes as low as it may, so that what is drawn on it can still join those above.
    if (bucketCount == buckets.size()) buckets.emplace_back();
    // Rotating moves the spare bucket down and the others up by one: with 3 in use and a place of
    // 1, buckets 1 and 2 become 2 and 3.
    const auto spare = buckets.begin() + bucketCount++;
    std::rotate(buckets.begin() + place, spare, spare + 1);
    Bucket& bucket = buckets[place];
    bucket.style = style;
    bucket.indices.clear();
    bucket.covered.clear();
    return bucket;
}

}  // namespace Brimo
