#pragma once

#include "engine/canvas/RectTransform.h"
#include "gameplay/mapcamera/ProjectionPlane.h"
#include "gameplay/mapcamera/TouchGestureListener.h"

namespace Brimo {

/// Pans a camera over a flat picture with one finger and zooms it with two, keeping the view on the picture.
class CameraZoom : public TouchGestureListener {
public:
    Ref<Camera> theCamera;
    Ref<Transform> translationReferenceTarget;  ///< Stands in the picture's plane.
    Ref<RectTransform> maxTranslationLimitReferenceTarget;
    /// Narrower limits to choose from. Their objects are destroyed once they have been measured.
    std::vector<Ref<RectTransform>> translationLimitReferenceTargets;
    std::vector<float> zDistanceLimits;  ///< The `minCameraZPos` that goes with each.
    float minCameraZPos = -40.0f;        ///< At zoom 0.
    float maxCameraZPos = 100.0f;        ///< At zoom 1.

    /// Throws for an index without limits.
    void SetLimits(int index);
    void SetToPositionWithUnitZoom(Vec2 position, float zoom);
    void SetToPositionAndZDistance(Vec2 position, float zDistance);

    void DescribeFields(Fields& fields) override;

private:
    /// Where the fingers are: the point between them, and how far apart.
    struct Grip {
        Vec2 midPoint;
        float spread = 0.0f;
    };

    void OnWake() override;
    void OnUpdate() override;
    void OnTouchBegin(const TouchInfo& touch) override;
    void OnTouchDrag(const TouchInfo& touch) override;
    void OnTouchEnd(const TouchInfo& touch) override;
    void OnDoubleTouchBegin(const TouchInfo& touch0, const TouchInfo& touch1) override;
    void OnDoubleTouchDrag(const TouchInfo& touch0, const TouchInfo& touch1) override;
    void OnDoubleTouchEnd(const std::optional<TouchInfo>& remainingTouch) override;

    void SetZoom(float zoom);
    /// As near as the limits allow.
    void PanTo(Vec2 position);

    ProjectionPlane projectionPlane;
    std::vector<Rect> translationLimits;
    Rect currentTranslationLimits;
    float unitZoom = 1.0f;

    Grip previous;
    Grip current;
    bool isGripping = false;
    bool doubleTouchInProgress = false;
};

}  // namespace Brimo
