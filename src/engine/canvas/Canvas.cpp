/*
 * Sizes and places canvases for their screen or camera, finds the graphic under a point, and
 * offers the canvas to the renderer. `EventCamera` is the choice that the rest builds on: fitting,
 * hit tests and drawing all ask it, and null stands for drawing straight to the screen, except in
 * world mode. `UpdateAll` fits every active canvas before the layouts are rebuilt, so that these
 * work with the new sizes. `OnEnable` and `OnDisable` keep the active lists and the rect's
 * `parts.canvas` in step.
 */
#include "engine/canvas/Canvas.h"

#include <ranges>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/platform/Screen.h"
#include "engine/render/ActiveList.h"

namespace Brimo {

namespace {

// Searches depth first and from the last child to the first, so later siblings and deeper nodes
// win over earlier ones and their parents. A nested canvas, a group that lets the pointer through
// or a mask that misses the point cuts off its whole subtree. `rect` is not null wherever a part
// is set, because parts are only read from a `RectTransform`.
Graphic* FindHit(const Transform& node, const Canvas& canvas, Vec2 point, const Camera* camera) {
    const auto* const rect = dynamic_cast<const RectTransform*>(&node);
    const RectTransform::Parts parts = rect ? rect->parts : RectTransform::Parts{};
    if (parts.canvas && parts.canvas != &canvas) return nullptr;
    if (parts.group && !parts.group->blocksRaycasts) return nullptr;
    if (parts.mask && !rect->ContainsScreenPoint(point, camera)) return nullptr;
    for (const Transform* child : node.GetChildren() | std::views::reverse) {
        if (!child->GetGameObject().IsActiveSelf()) continue;
        if (Graphic* const hit = FindHit(*child, canvas, point, camera)) return hit;
    }
    const bool isHit =
        parts.graphic && parts.graphic->raycastTarget && rect->ContainsScreenPoint(point, camera);
    return isHit ? parts.graphic : nullptr;
}

}  // namespace

Camera* Canvas::EventCamera() const {
    if (renderMode == RenderMode::Overlay) return nullptr;
    // Only world mode falls back to the main camera. Camera mode without a camera gives null and
    // is then fitted and drawn like an overlay.
    return worldCamera || renderMode == RenderMode::Camera ? worldCamera.Get() : Camera::Main().Get();
}

float Canvas::ScaleFactor() const {
    if (renderMode == RenderMode::World || referenceHeight <= 0.0f) return 1.0f;
    const Camera* const camera = EventCamera();
    // A view 1080 pixels high with a reference height of 540 gives 2.
    return (camera ? camera->PixelSize() : Screen::Size()).y / referenceHeight;
}

void Canvas::Fit() {
    if (renderMode == RenderMode::World) return;
    RectTransform& rect = GetRectTransform();
    const Camera* const camera = EventCamera();
    const Vec2 pixels = camera ? camera->PixelSize() : Screen::Size();
    const float height = referenceHeight > 0.0f ? referenceHeight : pixels.y;
    // The height is fixed and the width follows the view's shape: 1920 by 1080 pixels with a
    // reference height of 720 give 1280 by 720.
    const Vec2 size(pixels.x * height / pixels.y, height);
    const bool isResized = size != rect.GetSizeDelta();
    rect.SetAnchors(Anchor::center);
    rect.SetPivot(Anchor::center);
    rect.SetSizeDelta(size);

    float worldHeight = pixels.y;
    if (camera) {
        const Transform& eye = camera->GetTransform();
        const float spread = std::tan(camera->fieldOfView * 0.5f * Math::degToRad);
        // The height that the camera sees at the canvas's distance. With a field of view of 60
        // degrees and a distance of 10 it is about 11.55.
        worldHeight = 2.0f * (camera->orthographic ? camera->orthographicSize : planeDistance * spread);
        rect.SetPose(eye.GetPosition() + eye.Forward() * planeDistance, eye.GetRotation());
    } else {
        rect.SetPose(Vec3(pixels * 0.5f, 0.0f), {});
    }
    const float parentScale = rect.GetParent() ? rect.GetParent()->GetWorldScale().y : 1.0f;
    // Dividing by the parent's scale cancels it, so the canvas fills the view under a scaled
    // parent too. A parent scale of 0 cannot be cancelled, and the old scale stays.
    if (parentScale != 0.0f) rect.SetLocalScale(Vec3(worldHeight / height / parentScale));
    // Raised last, so that listeners find size, pose and scale already set.
    if (isResized) OnResized.Raise();
}

Graphic* Canvas::HitTest(Vec2 screenPoint) const {
    const Camera* const camera = EventCamera();
    // A camera that draws into a texture takes no screen points, nor does a world canvas without a
    // camera.
    const bool isOnScreen =
        camera ? camera->IsActiveAndEnabled() && !camera->targetTexture : renderMode != RenderMode::World;
    return receivesPointer && isOnScreen ? FindHit(GetTransform(), *this, screenPoint, camera) : nullptr;
}

void Canvas::UpdateAll() {
    // By index: whoever hears of a new size may switch canvases on or off.
    const std::vector<Canvas*>& canvases = ActiveList<Canvas>::All();
    for (std::size_t i = 0; i < canvases.size(); ++i) Log::Guarded([&] { canvases[i]->Fit(); });
    Log::Guarded(Layout::RebuildAll);
}

std::optional<BatchSource::Placement> Canvas::PlaceFor(const Camera* camera) {
    // A world canvas shows in every camera whose mask includes its layer; any other belongs to
    // exactly one view, which is the null one for an overlay.
    const bool isShown = renderMode == RenderMode::World
                             ? camera && GetGameObject().IsInLayers(camera->cullingMask)
                             : camera == EventCamera();
    if (!isShown) return {};
    return Placement{sortingOrder, GetTransform().GetPosition(), camera != nullptr};
}

void Canvas::AddBatches(const Camera* camera, BatchList& list) {
    batcher.Add(GetTransform(), camera, list);
}

void Canvas::DescribeFields(Fields& fields) {
    fields("renderMode", renderMode);
    fields("worldCamera", worldCamera);
    fields("planeDistance", planeDistance);
    fields("sortingOrder", sortingOrder);
    fields("referenceHeight", referenceHeight);
    fields("receivesPointer", receivesPointer);
}

void Canvas::OnEnable() {
    GetRectTransform().parts.canvas = this;
    ActiveList<Canvas>::Add(*this);
    ActiveList<BatchSource>::Add(*this);
    // Fitting at once gives the canvas its size without waiting for the next `UpdateAll`.
    Fit();
}

void Canvas::OnDisable() {
    ActiveList<Canvas>::Remove(*this);
    ActiveList<BatchSource>::Remove(*this);
    // Otherwise a hit test of an enclosing canvas would still stop at this node.
    GetRectTransform().parts.canvas = nullptr;
}

}  // namespace Brimo
