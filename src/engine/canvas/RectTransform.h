#pragma once

#include <array>
#include <optional>

#include "engine/core/Shapes.h"
#include "engine/scene/GameObject.h"

namespace Brimo {

class Camera;
class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;

/// Points of a rectangle, as anchors and pivots name them.
namespace Anchor {
inline constexpr Vec2 topLeft{0.0f, 1.0f};
inline constexpr Vec2 top{0.5f, 1.0f};
inline constexpr Vec2 topRight{1.0f, 1.0f};
inline constexpr Vec2 left{0.0f, 0.5f};
inline constexpr Vec2 center{0.5f, 0.5f};
inline constexpr Vec2 right{1.0f, 0.5f};
inline constexpr Vec2 bottomLeft{0.0f, 0.0f};
inline constexpr Vec2 bottom{0.5f, 0.0f};
inline constexpr Vec2 bottomRight{1.0f, 0.0f};
}  // namespace Anchor

/// The transform of everything on a canvas: a rectangle placed in its parent's, y up. Anchors are fractions
/// of the parent, the pivot a fraction of the rectangle itself. It starts as 100 x 100, centred. Changing
/// anchors or pivot keeps the anchored position and the size delta, so the rectangle moves.
class RectTransform : public Transform {
public:
    /// Throws for an object that was not created with a RectTransform.
    static RectTransform& Of(const GameObject& object);
    static RectTransform& Of(const Component& component) { return Of(component.GetGameObject()); }

    Vec2 GetAnchorMin() const { return anchorMin; }
    Vec2 GetAnchorMax() const { return anchorMax; }
    Vec2 GetPivot() const { return pivot; }
    /// The pivot's offset from its anchor point.
    Vec2 GetAnchoredPosition() const { return anchoredPosition; }
    /// What the size exceeds the span of the anchors by: the size itself when they are one point.
    Vec2 GetSizeDelta() const { return sizeDelta; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchors(Vec2 both) { SetAnchors(both, both); }
    void SetPivot(Vec2 newPivot);
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, anchoredPosition.y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({anchoredPosition.x, y}); }
    void SetSizeDelta(Vec2 delta);

    /// The real size, whatever the anchors.
    Vec2 GetSize() const { return ParentSize() * (anchorMax - anchorMin) + sizeDelta; }
    float Width() const { return GetSize().x; }
    float Height() const { return GetSize().y; }
    void SetSize(Vec2 size) { SetSizeDelta(size - ParentSize() * (anchorMax - anchorMin)); }
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }

    /// Puts both anchors and the pivot on one point.
    RectTransform& Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Fills the parent but for a margin on each side.
    RectTransform& Stretch(float left, float bottom, float right, float top);
    RectTransform& Stretch(float margin = 0.0f) { return Stretch(margin, margin, margin, margin); }

    /// In its own space, where the pivot is the origin.
    Rect GetRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> GetWorldCorners() const;
    /// Null under a plain transform.
    RectTransform* GetParentRect() const { return parentRect; }

    /// Where a screen point meets its plane, in its own space. `camera` is the canvas's `EventCamera()`.
    std::optional<Vec2> ScreenToLocalPoint(Vec2 screenPoint, const Camera* camera) const;
    bool ContainsScreenPoint(Vec2 screenPoint, const Camera* camera) const;
    /// Where the middle of the rectangle is on the screen.
    Vec2 ScreenCenter() const;

    void DescribeFields(Fields& fields) override;

    /// The enabled components on this object that a walk over a canvas heeds. They enter themselves.
    struct Parts {
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Graphic* graphic = nullptr;
        RectMask* mask = nullptr;
    } parts;

private:
    void OnWake() override { UpdatePosition(); }
    void OnLocalPositionSet() override;
    void OnParentChanged() override;
    Vec2 ParentSize() const { return parentRect ? parentRect->GetSize() : Vec2(0.0f); }
    Vec2 AnchorPoint() const;
    void UpdatePosition();
    void UpdateHierarchy();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100.0f};
    RectTransform* parentRect = nullptr;
    bool isUpdatingPosition = false;
};

}  // namespace Brimo
