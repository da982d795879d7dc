/*
 * Overwrites a finished mesh with a test colour and the rectangle's size, measured anew at each
 * build because it may have changed since waking.
 */
#include "ui/angled/WidthAndHeightAsUV1.h"

#include "engine/canvas/RectTransform.h"

namespace Brimo {

namespace {

constexpr Color32 probeColor{255, 0, 0, 100};
constexpr float cornerShift = 30.0f;

}  // namespace

void WidthAndHeightAsUV1::ModifyMesh(BatchList& mesh) {
    if (!IsActiveAndEnabled() || mesh.vertices.empty()) return;
    RecordSize();
    for (BatchVertex& vertex : mesh.vertices) {
        vertex.color = probeColor;
        // Only channels 0 and 1 take the size; 2 and 3 keep what the image wrote.
        vertex.extra[0] = {width, height, width, height};
        vertex.extra[1] = {width, height, 0.0f, 0.0f};
    }
    mesh.vertices.front().position.x += cornerShift;
}

void WidthAndHeightAsUV1::RecordSize() {
    width = RectTransform::Of(*this).Width();
    height = RectTransform::Of(*this).Height();
}

}  // namespace Brimo
