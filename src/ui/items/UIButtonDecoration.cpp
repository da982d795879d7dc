/*
 * Lays the decoration over its button by copying the button's parent, pivot, anchors, size and
 * position, then draws a bent line at two opposite corners. Without a parent button nothing
 * happens; with a line image missing, only the placing is done.
 */
#include "ui/items/UIButtonDecoration.h"

namespace Brimo {
namespace {

constexpr float thickness = 2.0f;

void PlaceLine(RectTransform& line, Vec2 anchor, Vec2 position, float length, float degrees) {
    // The pivot at the left end makes the line turn about its starting point.
    line.Place(anchor, position, {length, thickness}).SetPivot(Anchor::left);
    line.SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

void PlaceCorner(Image& slant, Image& tail, Vec2 anchor, float x, float length, float degrees) {
    PlaceLine(slant.GetRectTransform(), anchor, {x, 0.0f}, length, degrees);
    // As a child of the slant, the tail starts near its far end and inherits its turn: -45 + 45 =
    // 0 and 135 + 45 = 180 degrees, so both tails run level, in opposite directions.
    tail.GetTransform().SetParent(&slant.GetTransform(), Keep::LocalPose);
    PlaceLine(tail.GetRectTransform(), Anchor::right, {-0.4f, 0.4f}, 100.0f, 45.0f);
}

}  // namespace

void UIButtonDecoration::Refresh() {
    if (!parentButton) return;
    const RectTransform& button = parentButton->rectTransform();
    RectTransform& own = rectTransform();
    GetGameObject().name = button.GetName() + "(decoration)";
    own.SetParent(button.GetParent(), Keep::LocalPose);
    own.SetPivot(button.GetPivot());
    own.SetAnchors(button.GetAnchorMin(), button.GetAnchorMax());
    own.SetSizeDelta(button.GetSizeDelta());
    own.SetAnchoredPosition(button.GetAnchoredPosition());
    // Going last first settles the button's index. A decoration at 0 with its button at 1 would
    // otherwise aim for 2; after this move the button is at 0 and the decoration goes to 1.
    own.SetAsLastSibling();
    own.SetSiblingIndex(button.GetSiblingIndex() + 1);

    if (!rightLineVertical || !rightLineHorizontal || !leftLineVertical || !leftLineHorizontal) return;
    const float height = button.Height();
    PlaceCorner(*rightLineVertical, *rightLineHorizontal, Anchor::topRight, -height / 5.0f, 0.58f * height,
                -45.0f);
    PlaceCorner(*leftLineVertical, *leftLineHorizontal, Anchor::bottomLeft, height / 5.0f, 0.58f * height,
                135.0f);
}

}  // namespace Brimo
