/*
 * Draws a progress bar by packing its fill and both colours into the vertices that `Image` lays
 * out.
 */
#include "ui/angled/UIAngledProgress.h"

#include "engine/assets/Resources.h"
#include "ui/angled/AngledChannels.h"

namespace Brimo {

void UIAngledProgress::BuildMesh(BatchList& mesh) {
    Image::BuildMesh(mesh);
    const float ratio = AngledChannels::ScaleRatio(*this);
    const auto scaled = [ratio](Color c) { return Vec3(c.r, c.g, c.b) * ratio; };
    // Clamped here as well, since `fillValue` may have been set after the last update: 1.2 is sent
    // as 1. The fill's alpha travels with the fill value because the ratio takes its place in
    // channel 2.
    AngledChannels::Write(mesh, GetRectTransform().GetRect(), {Math::Clamp01(fillValue), fillColor.a},
                          {scaled(backgroundColor), backgroundColor.a}, {scaled(fillColor), ratio});
}

void UIAngledProgress::DescribeFields(Fields& fields) {
    Image::DescribeFields(fields);
    fields("fillValue", fillValue);
    fields("backgroundColor", backgroundColor);
    fields("fillColor", fillColor);
    fields("theMaterial", theMaterial);
}

void UIAngledProgress::OnWake() {
    if (!theMaterial) theMaterial = Resources::Load<Material>("Materials/UIAngledProgress");
    if (theMaterial) material = theMaterial;
}

}  // namespace Brimo
