#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/tween/Tween.h"

namespace Brimo {

/// An elbow line from a point of one rectangle to a point of another, by way of its own vertical axis. Its
/// three segments are its children, each with the pivot in the middle of its left edge.
class RectConnectLine : public Component {
public:
    float lineHeight = 2.0f;
    Ref<RectTransform> lineFrom;
    Ref<RectTransform> lineMiddle;
    Ref<RectTransform> lineTo;

    /// An anchor runs from -1 to 1 across its rectangle: (1, 0) is the middle of the right edge.
    void SetTargetFrom(const Ref<RectTransform>& rect, Vec2 anchor);
    void SetTargetTo(const Ref<RectTransform>& rect, Vec2 anchor);

    void Refresh();
    void RefreshAnimated(float duration);
    /// Grows the line from its start to its end.
    void ShowAnimated(float duration);
    void StopAnimation() { sequence.Kill(); }
    void Hide() { GetGameObject().SetActive(false); }
    bool RunsInEditMode() const override { return true; }

private:
    void OnDisable() override;
    bool IsWired() const { return lineFrom && lineMiddle && lineTo && rectFrom && rectTo; }
    std::array<Ref<RectTransform>, 3> Segments() const { return {lineFrom, lineMiddle, lineTo}; }
    Vec2 LocalPointOf(const RectTransform& rect, Vec2 anchor) const;
    void PlaceSegment(RectTransform& segment, Vec2 start, float length, float degrees) const;

    Ref<RectTransform> rectFrom;
    Vec2 rectFromAnchor;
    Ref<RectTransform> rectTo;
    Vec2 rectToAnchor;
    Tween sequence;
};

}  // namespace Brimo
