/*
 * Works out the scale ratio and fills the extra vertex channels for the angled graphics.
 */
#include "ui/angled/AngledChannels.h"

#include "engine/canvas/Canvas.h"

namespace Brimo::AngledChannels {

float ScaleRatio(const Graphic& graphic) {
    const Ref<Canvas> canvas = graphic.GetCanvas();
    const auto scaleOf = [](const Component& part) {
        // The length of the first column is the scale along x. A canvas at 1 and a graphic at 2
        // give a ratio of 0.5.
        return Math::Length(Vec3(part.GetTransform().LocalToWorld()[0]));
    };
    return canvas && scaleOf(graphic) > 1e-12f ? scaleOf(*canvas) / scaleOf(graphic) : 1.0f;
}

void Write(BatchList& mesh, const Rect& area, Vec2 shape, Vec4 channel1, Vec4 channel2) {
    for (BatchVertex& vertex : mesh.vertices)
        vertex.extra = {Vec4(area.Size(), shape), channel1, channel2,
                        Vec4(Vec2(vertex.position) - area.Min(), 0.0f, 0.0f)};
}

}  // namespace Brimo::AngledChannels
