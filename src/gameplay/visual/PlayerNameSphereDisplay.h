#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

class Camera;
class Text;

/// The name tag over a ghost. It fits its three-piece background to the name and faces the game camera.
class PlayerNameSphereDisplay : public Component {
public:
    // The widths of the pieces as they are built, each centred on its object.
    static constexpr float leftWidth = 0.35f;
    static constexpr float centerWidth = 0.18f;
    static constexpr float rightWidth = 0.17f;

    Ref<Transform> bgLeft, bgCenter, bgRight;
    /// Its own scale turns its units into the tag's.
    Ref<Text> nameLabel;
    std::string name = "玩家姓名";

    void DescribeFields(Fields& fields) override;
    bool RunsInEditMode() const override { return true; }

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void FitToName();

    Ref<Camera> theCamera;
};

}  // namespace Brimo
