/*
 * Keeps a window panel's material in step with its size and textures. `Refresh` does the work, on
 * start and again from `BuildMesh` when the size has changed; after a change of texture alone, it
 * has to be called.
 */
#include "ui/angled/UIAngledWindow.h"

#include "engine/assets/Resources.h"

namespace Brimo {

void UIAngledWindow::Refresh() {
    sprite = backgroundTexture ? backgroundTexture : Resources::Load<Sprite>("Sprites/ui/window");
    // Made once for each panel, because it holds that panel's size; panels sharing one would
    // overwrite each other's values.
    if (!theMaterial) theMaterial = std::make_shared<Material>("UI/Angled Window");

    const Vec2 size = GetRectTransform().GetSize();
    theMaterial->SetFloat("_ImageWidth", size.x);
    theMaterial->SetFloat("_ImageHeight", size.y);
    if (sprite && sprite->texture) {
        theMaterial->SetFloat("_MainTexWidth", sprite->texture->Size().x);
        theMaterial->SetFloat("_MainTexHeight", sprite->texture->Size().y);
        theMaterial->SetTexture("_MainTex", sprite->texture);
    }
    if (patternTexture) {
        theMaterial->SetTexture("_TileTex", patternTexture);
        // Both axes are divided by the texture's width, so the tiles are square. A panel of 400 by
        // 200 with a pattern 100 wide gets 8 by 4 tiles, each 50 across. The lower bound of 1
        // prevents a division by zero.
        theMaterial->SetTextureScale("_TileTex", 2.0f * size / std::max(patternTexture->Size().x, 1.0f));
        theMaterial->SetColor("_IgnoreColor", patternIgnoreColor);
    }
    theMaterial->SetTexture("_MaskTex", maskTexture);
    material = theMaterial;
    refreshedSize = size;
}

void UIAngledWindow::BuildMesh(BatchList& mesh) {
    const Rect area = GetRectTransform().GetRect();
    // `refreshedSize` is empty until the first `Refresh`, so a panel drawn before its start is
    // refreshed too.
    if (refreshedSize != area.Size()) Refresh();
    Image::BuildMesh(mesh);
    for (BatchVertex& vertex : mesh.vertices)
        vertex.extra[3] = Vec4(Vec2(vertex.position) - area.Min(), 0.0f, 0.0f);
}

void UIAngledWindow::DescribeFields(Fields& fields) {
    Image::DescribeFields(fields);
    fields("backgroundTexture", backgroundTexture);
    fields("patternTexture", patternTexture);
    fields("patternIgnoreColor", patternIgnoreColor);
    fields("maskTexture", maskTexture);
}

}  // namespace Brimo
