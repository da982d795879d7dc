/*
 * Builds an image's mesh and packs the cuts, the lean of each side and the final colour into its
 * vertices for the shader. `BuildMesh` first brings the cuts up to date, lets `Image` lay out the
 * vertices, and then overwrites their channels and colour.
 */
#include "ui/angled/UIAngledImage.h"

#include "engine/assets/Resources.h"
#include "engine/canvas/controls/Button.h"
#include "ui/angled/AngledChannels.h"
#include "ui/angled/WidthAndHeightAsUV1.h"

namespace Brimo {

void UIAngledImage::Refresh() {
    const float height = GetRectTransform().Height();
    if (cutFromCornerLeft) cutSizeLeft = height;
    if (cutFromCornerRight) cutSizeRight = height;
}

void UIAngledImage::SetCuts(float size) {
    // The flags have to go, or the `Refresh` at the next drawing would replace both sizes with the
    // height.
    cutFromCornerLeft = cutFromCornerRight = false;
    cutSizeLeft = cutSizeRight = size;
}

void UIAngledImage::BuildMesh(BatchList& mesh) {
    Refresh();
    Image::BuildMesh(mesh);
    // The buttons switch their own tint off, since their style stands for being disabled.
    const Ref<Button> button = GetComponent<Button>();
    const bool showsState =
        button && button->interactable && button->transition == Selectable::Transition::None;
    const Color shade = Tinted(backgroundColor * color, showsState ? button->StateTint() : tint);
    const float ratio = AngledChannels::ScaleRatio(*this);
    // A side that leans like "/" sends 0 and one that leans left sends the ratio, so a single
    // number carries both the direction and the scale.
    AngledChannels::Write(mesh, GetRectTransform().GetRect(), {cutSizeLeft, cutSizeRight},
                          {cutLeftSlashRight ? 0.0f : ratio, cutRightSlashRight ? 0.0f : ratio, 0.0f, 0.0f});
    for (BatchVertex& vertex : mesh.vertices) vertex.color = shade;
    // Comes last because the probe replaces the colour and some of the channels just written.
    if (const Ref<WidthAndHeightAsUV1> effect = GetComponent<WidthAndHeightAsUV1>()) effect->ModifyMesh(mesh);
}

void UIAngledImage::DescribeFields(Fields& fields) {
    Image::DescribeFields(fields);
    fields("backgroundColor", backgroundColor);
    fields("cutSizeLeft", cutSizeLeft);
    fields("cutSizeRight", cutSizeRight);
    fields("cutFromCornerLeft", cutFromCornerLeft);
    fields("cutFromCornerRight", cutFromCornerRight);
    fields("cutLeftSlashRight", cutLeftSlashRight);
    fields("cutRightSlashRight", cutRightSlashRight);
    fields("theMaterial", theMaterial);
}

void UIAngledImage::OnWake() {
    // The default is loaded only if no material was set beforehand.
    if (!theMaterial) theMaterial = Resources::Load<Material>("Materials/UIAngledImage");
    if (theMaterial) material = theMaterial;
}

}  // namespace Brimo
