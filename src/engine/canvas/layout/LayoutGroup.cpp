/*
 * Places children in a row or column, one axis per call. Along the main axis they follow one
 * another, and across it each is placed by itself. `PreferredSize` and `Arrange` take the same
 * members and the same `SizeOf`, so the spare room is what the children really leave.
 */
#include "engine/canvas/layout/LayoutGroup.h"

#include <ranges>

#include "engine/canvas/layout/LayoutElement.h"

namespace Brimo {

namespace {

bool TakesPart(const RectTransform* child) {
    if (!child || !child->GetGameObject().IsActiveSelf()) return false;
    const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
    return !element || !element->ignoreLayout;
}

/// A view, not a list: groups are arranged every frame, which must not allocate.
auto MembersOf(const LayoutGroup& group) {
    return group.GetTransform().GetChildren() |
           std::views::transform([](Transform* child) { return dynamic_cast<RectTransform*>(child); }) |
           std::views::filter(TakesPart);
}

float FlexibilityOf(const RectTransform& child) {
    const Ref<LayoutElement> element = child.GetComponent<LayoutElement>();
    return element ? element->flexibleSize : 0.0f;
}

/// `start` is measured from the group's left or top edge.
void PutChild(RectTransform& child, int axis, float start, float length) {
    // With its anchors at that corner, a child's position counts from there, and y grows upward,
    // hence the minus signs below. A start of 10, a length of 40 and a pivot of 0.5 give a y of
    // -30.
    child.SetAnchors(Anchor::topLeft);
    axis == 0 ? child.SetWidth(length) : child.SetHeight(length);
    const Vec2 pivot = child.GetPivot();
    axis == 0 ? child.SetAnchoredX(start + length * pivot.x)
              : child.SetAnchoredY(-start - length * (1.0f - pivot.y));
}

}  // namespace

void Padding::DescribeFields(Fields& fields) {
    fields("left", left);
    fields("bottom", bottom);
    fields("right", right);
    fields("top", top);
}

float LayoutGroup::PreferredSize(int axis) const {
    auto members = MembersOf(*this);
    // Cancels the spacing that the loop adds before the first child: three children of 20 with a
    // spacing of 5 make -5 + 3 * 25 = 70. Without members only the padding is left.
    float size = axis == mainAxis && !members.empty() ? -spacing : 0.0f;
    for (const RectTransform* child : members)
        size =
            axis == mainAxis ? size + spacing + SizeOf(*child, axis) : std::max(size, SizeOf(*child, axis));
    return size + PaddingAlong(axis);
}

void LayoutGroup::Arrange(int axis) {
    auto members = MembersOf(*this);
    const float ownSize = RectTransform::Of(*this).GetSize()[axis];
    const float edge = axis == 0 ? padding.left : padding.top;
    // Places run down from the top, but an alignment of 1 means the top, so y is turned round.
    const float alignment = axis == 0 ? childAlignment.x : 1.0f - childAlignment.y;

    if (axis != mainAxis) {
        const float room = ownSize - PaddingAlong(axis);
        for (RectTransform* child : members) {
            const float length = expandAcross ? room : SizeOf(*child, axis);
            PutChild(*child, axis, edge + (room - length) * alignment, length);
        }
        return;
    }

    const float spare = ownSize - PreferredSize(axis);
    float flexibility = 0.0f;
    for (const RectTransform* child : members) flexibility += FlexibilityOf(*child);
    // Children that do not fit are never shrunk: a negative `spare` is not shared, but lets the
    // line stick out according to the alignment, at 0.5 equally on both sides.
    const bool sharesSpare = ControlsSize(axis) && flexibility > 0.0f && spare > 0.0f;
    float start = edge + (sharesSpare ? 0.0f : spare * alignment);
    for (RectTransform* child : members) {
        // A spare 60 between flexibilities 1 and 2 adds 20 and 40. This uses up the room, so the
        // line then starts right at the edge.
        const float length =
            SizeOf(*child, axis) + (sharesSpare ? spare * FlexibilityOf(*child) / flexibility : 0.0f);
        PutChild(*child, axis, start, length);
        start += length + spacing;
    }
}

void LayoutGroup::DescribeFields(Fields& fields) {
    fields("padding", padding);
    fields("spacing", spacing);
    fields("childAlignment", childAlignment);
    fields("controlChildWidth", controlChildWidth);
    fields("controlChildHeight", controlChildHeight);
    fields("expandAcross", expandAcross);
}

float LayoutGroup::PaddingAlong(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.bottom + padding.top;
}

float LayoutGroup::SizeOf(const RectTransform& child, int axis) const {
    // The size delta is the full length here because `PutChild` anchors children to a single
    // point.
    return ControlsSize(axis) ? Layout::PreferredSize(child, axis) : child.GetSizeDelta()[axis];
}

}  // namespace Brimo
