#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace Brimo {

/// Writes what each camera sees, at several sizes, as PNG files into the data folder: on the space key or on
/// `ShotScreen`. It destroys its object when it starts, so each one lasts for a single frame.
class ScreenShotMultiRes : public Component {
public:
    static inline Event<> ShotScreenEvent;

    bool automaticCameraDetection = true;
    std::vector<Ref<Camera>> cameras;
    std::vector<Vec2> resolutions;
    int antiAliasing = 4;
    FilterMode filterMode = FilterMode::Trilinear;
    int anisoLevel = 16;
    /// The first part of every file's name.
    std::string sessionID;
    /// Never detected.
    Ref<Camera> captureCamera;

    static void ShotScreen() { ShotScreenEvent.Raise(); }
    /// Captures at the frame's end. Ignored while a capture runs.
    void StartCapturing();
    void DetectCameras();
    void InitCaptureCamera();
    /// False, with an error logged, when a file cannot be written.
    bool ShotScreen(Vec2 resolution);
    std::string GetFileName(int count, Vec2 resolution, const Camera& sourceCamera) const;

private:
    void OnEnable() override { ShotScreenEvent.Add(this, &ScreenShotMultiRes::StartCapturing); }
    void OnDisable() override { ShotScreenEvent.Remove(this, &ScreenShotMultiRes::StartCapturing); }
    void OnStart() override { Scene::Destroy(GetGameObject()); }
    void OnLateUpdate() override;

    Routine Capture();
    Texture Photograph(Camera& camera, Vec2 resolution) const;

    bool isCapturing = false;
    int captureCount = 0;
};

}  // namespace Brimo
