/*
 * Lays the tag out from left to right and turns it after the frame's updates. The fit is redone in
 * each late update, so a changed `name` or label scale needs no further call. Without a camera rig
 * the tag still fits its name but keeps its rotation.
 */
#include "gameplay/visual/PlayerNameSphereDisplay.h"

#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/CameraOperator.h"

namespace Brimo {
namespace {

/// How much of the name lies over the two caps.
constexpr float overhang = 0.08f;
constexpr Vec2 labelOffset{0.06f, 0.045f};

}  // namespace

void PlayerNameSphereDisplay::DescribeFields(Fields& fields) {
    fields("bgLeft", bgLeft);
    fields("bgCenter", bgCenter);
    fields("bgRight", bgRight);
    fields("nameLabel", nameLabel);
    fields("name", name);
}

void PlayerNameSphereDisplay::OnEnable() {
    GetTransform().SetRotation({});
    const auto rigs = Scene::FindComponents<CameraOperator>(true);
    if (!rigs.empty()) theCamera = rigs.front()->theCamera;
}

void PlayerNameSphereDisplay::OnLateUpdate() {
    FitToName();
    if (theCamera)
        GetTransform().SetRotation(
            Math::LookRotation(GetTransform().GetPosition() - theCamera->GetTransform().GetPosition()));
}

void PlayerNameSphereDisplay::FitToName() {
    // The name is another player's.
    nameLabel->richText = false;
    nameLabel->text = name;
    Transform& label = nameLabel->GetTransform();
    // A scaled text width of 0.5 leaves a middle of 0.42. An empty or very short name gives 0, and
    // the caps meet.
    const float middle = std::max(nameLabel->PreferredWidth() * label.GetLocalScale().x - overhang, 0.0f);

    // The piece is `centerWidth` wide at scale 1, so 0.42 / 0.18 stretches it to 0.42.
    bgCenter->SetLocalScale({middle / centerWidth, 1.0f, 1.0f});
    bgLeft->SetLocalPosition(Dir::right * (leftWidth / 2.0f));
    bgCenter->SetLocalPosition(Dir::right * (leftWidth + middle / 2.0f));
    bgRight->SetLocalPosition(Dir::right * (leftWidth + middle + rightWidth / 2.0f));
    label.SetLocalPosition({(leftWidth + middle + rightWidth) / 2.0f + labelOffset.x, labelOffset.y, 0.0f});
}

}  // namespace Brimo
