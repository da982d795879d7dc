#pragma once

#include <memory>

#include "engine/render/Frustum.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace Brimo {

/// What a camera starts its picture with. `Depth` keeps the colours of the cameras before it.
enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

/// Draws what lies along its forward axis, to the screen or to a texture.
class Camera : public Component {
public:
    static constexpr const char* mainTag = "MainCamera";

    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor = Colors::black;
    LayerMask cullingMask = allLayers;
    /// Cameras draw in ascending depth, those with a target texture first.
    float depth = 0.0f;
    float fieldOfView = 60.0f;  ///< Vertical, degrees.
    bool orthographic = false;
    float orthographicSize = 5.0f;  ///< Half the height that it sees.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// False keeps haze and shadows out of its picture, as suits a model shown in a menu.
    bool usesAtmosphere = true;
    std::shared_ptr<RenderTexture> targetTexture;

    /// The first enabled camera on an object tagged `mainTag`.
    static Ref<Camera> Main();

    /// Of the target texture, or else the screen.
    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    /// View space is left-handed like the world, and ignores the camera's scale.
    Mat4 WorldToView() const;
    Mat4 Projection() const;
    const Frustum& GetFrustum() const;

    /// A screen point is in pixels, a viewport point in 0..1; z is the distance in front of the camera.
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const {
        return WorldToViewportPoint(point) * Vec3(PixelSize(), 1.0f);
    }
    Vec3 ScreenToWorldPoint(Vec3 point) const {
        return ViewportToWorldPoint(point / Vec3(PixelSize(), 1.0f));
    }
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

    /// Half the width and height that it sees at a distance.
    Vec2 HalfExtentAt(float distance) const;
    /// The box round what it sees before its far plane, or the end of the haze, hides it.
    Bounds ViewBounds() const;

    void DescribeFields(Fields& fields) override;
    bool RunsInEditMode() const override { return true; }

private:
    void OnEnable() override;
    void OnDisable() override;
    mutable Frustum frustum;
    mutable std::array<float, 6> frustumLens{};
    mutable std::uint32_t frustumPose = 0;
};

}  // namespace Brimo
