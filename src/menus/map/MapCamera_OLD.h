#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/tween/Tween.h"
#include "gameplay/mapcamera/ProjectionPlane.h"
#include "gameplay/mapcamera/TouchGestureListener.h"

namespace Brimo {

class UI;

/// The camera of the earlier, flat map: one finger pans, two zoom, and it can fly to frame a rectangle. The
/// level map now uses `ScrollCamera`. Positions and rectangles are along the axes of `target`.
class MapCamera_OLD : public TouchGestureListener {
public:
    static constexpr float maximumDistance = 200.0f;

    Ref<UI> ui;
    bool interactable = true;
    Ref<Camera> camera;
    Ref<RectTransform> target;  ///< The map.
    float initialDistance = 0.0f;
    Vec2 initialPosition;

    /// Flies there.
    void GoTo(const Rect& rect);
    bool IsTweening() const { return tweenPosition.IsActive() || tweenDistance.IsActive(); }
    void StopTweens();
    /// It eases there within a few frames.
    void SetDestination(const Rect& rect) { destination = CalculateDestination(rect); }
    /// Skips that easing.
    void SetToDestination() { current = destination; }
    void SetToInitalLocation();
    void ApplyCurrentValues() const;

    Rect GetLimitsRect(const RectTransform& area) const;
    /// Also fixes the distance at the greatest from which the view stays inside.
    void SetLimits(const Rect& rect);

    /// For a scene without touches to call in every frame. The wheel pinches.
    void EmulateTouchesWithMouse();

    void DescribeFields(Fields& fields) override;

private:
    /// Of the camera from the map, or of the point between two fingers and their span.
    struct View {
        Vec2 position;
        float distance = 0.0f;
    };

    void OnWake() override;
    void OnUpdate() override;
    void OnTouchBegin(const TouchInfo& touch) override;
    void OnTouchDrag(const TouchInfo& touch) override;
    void OnTouchEnd(const TouchInfo& touch) override;
    void OnDoubleTouchBegin(const TouchInfo& touch0, const TouchInfo& touch1) override;
    void OnDoubleTouchDrag(const TouchInfo& touch0, const TouchInfo& touch1) override;
    void OnDoubleTouchEnd(const std::optional<TouchInfo>& remainingTouch) override;

    bool TakesInput() const;
    void ProcessInput(View input);
    void ReleaseButtons();
    View CalculateDestination(const Rect& rect) const;
    View ApplyLimits(View view) const;
    /// The distances from which the view is as wide, and as high, as `size`.
    Vec2 DistancesToFit(Vec2 size) const { return size / 2.0f / HalfViewAt(*camera, 1.0f); }

    View current;
    View destination;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    Rect limits;
    ProjectionPlane projectionPlane;

    View previousInput;
    Vec2 positionAtDragStart;
    bool allowButtonsInteraction = true;
    Tween tweenPosition, tweenDistance;
};

}  // namespace Brimo
