/*
 * Renders the listed cameras off screen at each resolution and writes the pictures as PNG files.
 * The key and the event both lead to `StartCapturing`, which raises a flag and starts a routine;
 * the routine shoots one resolution after another and stops at the first file that cannot be
 * written.
 */
#include "debug/visual/ScreenShotMultiRes.h"

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/render/Graphics.h"

namespace Brimo {

void ScreenShotMultiRes::OnLateUpdate() {
    if (Input::GetKeyDown(KeyCode::Space)) StartCapturing();
}

void ScreenShotMultiRes::StartCapturing() {
    if (isCapturing || resolutions.empty()) return;
    Log::Info("[{}] Starting Screen Capture ...", TypeName(typeid(*this)));
    isCapturing = true;
    if (automaticCameraDetection) DetectCameras();
    StartRoutine(Capture());
}

void ScreenShotMultiRes::DetectCameras() {
    cameras = Scene::FindComponents<Camera>();
    // The capture camera is taken out before the sort. Cameras of equal depth keep the order in
    // which they were found.
    std::erase(cameras, captureCamera);
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
}

void ScreenShotMultiRes::InitCaptureCamera() {
    if (captureCamera) return;
    captureCamera = GameObject::Create("Capture Camera").AddComponent<Camera>();
    captureCamera->SetEnabled(false);
}

Routine ScreenShotMultiRes::Capture() {
    co_await Wait::EndOfFrame();
    Log::Guarded([this] {
        for (const Vec2& resolution : resolutions) {
            if (!ShotScreen(resolution)) break;
        }
    });
    // The flag stays up until the next frame, so a request made in the meantime is ignored.
    co_await Wait::NextFrame();
    isCapturing = false;
}

bool ScreenShotMultiRes::ShotScreen(Vec2 resolution) {
    // Counted once for each resolution, so the pictures of several cameras share a number and are
    // told apart by the camera's name, as in "s_3 1920x1080 Main" for the session "s".
    ++captureCount;
    for (const Ref<Camera>& camera : cameras) {
        // The list can outlive its cameras, so an unset reference is passed over.
        if (!camera) continue;
        const std::filesystem::path file =
            Application::DataFolder() / (GetFileName(captureCount, resolution, *camera) + ".png");
        if (!Files::Write(file, Photograph(*camera, resolution).EncodePng())) {
            Log::Error("Cannot write the screenshot {}: {}", file.string(), Files::LastError());
            return false;
        }
        Log::Info("Screenshot saved at: {}", file.string());
    }
    return true;
}

Texture ScreenShotMultiRes::Photograph(Camera& camera, Vec2 resolution) const {
    const auto target =
        std::make_shared<RenderTexture>(Math::TruncateToInt(resolution.x), Math::TruncateToInt(resolution.y));
    target->antiAliasing = antiAliasing;
    target->filterMode = filterMode;
    target->anisoLevel = anisoLevel;
    target->hasMipMaps = false;
    // The camera is only borrowed: its own target goes back before the pixels are read, and the
    // local pointer keeps the texture alive until then.
    const auto ownTarget = std::exchange(camera.targetTexture, target);
    Log::Guarded([&] { Graphics::Render(camera); });
    camera.targetTexture = ownTarget;
    return Graphics::ReadPixels(*target);
}

std::string ScreenShotMultiRes::GetFileName(int count, Vec2 resolution, const Camera& sourceCamera) const {
    return fmt::format("{}_{} {}x{} {}", sessionID, count, Math::TruncateToInt(resolution.x),
                       Math::TruncateToInt(resolution.y), sourceCamera.GetName());
}

}  // namespace Brimo
