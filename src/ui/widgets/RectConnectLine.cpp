/*
 * Turns both anchors into points in the line's own space and lays three segments between them:
 * level to x = 0, along x = 0, and level out to the second point. A segment's size has no sign, so
 * its rotation gives the direction. The animation changes only the scale of the segments, never
 * their sizes.
 */
#include "ui/widgets/RectConnectLine.h"

namespace Brimo {

void RectConnectLine::SetTargetFrom(const Ref<RectTransform>& rect, Vec2 anchor) {
    rectFrom = rect;
    rectFromAnchor = anchor;
}

void RectConnectLine::SetTargetTo(const Ref<RectTransform>& rect, Vec2 anchor) {
    rectTo = rect;
    rectToAnchor = anchor;
}

void RectConnectLine::Refresh() {
    if (!IsWired()) return;
    const Vec2 from = LocalPointOf(*rectFrom, rectFromAnchor);
    const Vec2 to = LocalPointOf(*rectTo, rectToAnchor);
    // From (-50, 30) to (80, -20) the segments are 50 long at 0 degrees, 50 at -90 and 80 at 0.
    PlaceSegment(*lineFrom, from, from.x, from.x > 0.0f ? 180.0f : 0.0f);
    PlaceSegment(*lineMiddle, {0.0f, from.y}, from.y - to.y, from.y > to.y ? -90.0f : 90.0f);
    PlaceSegment(*lineTo, {0.0f, to.y}, to.x, to.x > 0.0f ? 0.0f : 180.0f);
}

void RectConnectLine::RefreshAnimated(float duration) {
    if (!IsWired()) return;
    Refresh();
    ShowAnimated(duration);
}

void RectConnectLine::ShowAnimated(float duration) {
    GetGameObject().SetActive(true);
    const float length = lineFrom->Width() + lineMiddle->Width() + lineTo->Width();
    StopAnimation();
    sequence = Tween::Sequence(this, TweenClock::Unscaled);
    for (const Ref<RectTransform>& segment : Segments()) {
        segment->SetLocalScale({0.0f, 1.0f, 1.0f});
        // Each segment gets time in proportion to its length: 50, 50 and 80 in 1.8 seconds take
        // 0.5, 0.5 and 0.8.
        const float share = Math::InverseLerp(0.0f, length, segment->Width());
        sequence.Append(Tween::Scale(*segment, TweenClock::Unscaled, Vec3(1.0f), duration * share));
    }
}

void RectConnectLine::OnDisable() {
    StopAnimation();
    // A tween cut short leaves segments partly scaled, and Refresh does not touch the scale.
    for (const Ref<RectTransform>& segment : Segments()) {
        if (segment) segment->SetLocalScale(Vec3(1.0f));
    }
}

Vec2 RectConnectLine::LocalPointOf(const RectTransform& rect, Vec2 anchor) const {
    const Vec2 point = rect.GetRect().Center() + anchor * rect.GetSize() / 2.0f;
    return Vec2(GetTransform().InverseTransformPoint(rect.TransformPoint(Vec3(point, 0.0f))));
}

void RectConnectLine::PlaceSegment(RectTransform& segment, Vec2 start, float length, float degrees) const {
    segment.SetAnchoredPosition(start);
    segment.SetSize({std::abs(length), lineHeight});
    segment.SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

}  // namespace Brimo
