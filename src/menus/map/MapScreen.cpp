#include "menus/map/MapScreen.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/render/Graphics.h"
#include "foundation/storage/UserPrefs.h"
#include "gameplay/mapcamera/ScrollCamera.h"
#include "menus/map/Map.h"

namespace Brimo {
namespace {

/// Gives a marker's least and greatest x in the world, and destroys it.
std::pair<float, float> TakeSpan(RectTransform& marker) {
    const auto corners = marker.GetWorldCorners();
    Scene::Destroy(marker.GetGameObject());
    return {corners[0].x, corners[2].x};
}

}  // namespace

void MapScreen::Show() {
    SetActive(true);
    if (!initialized) ConsumeMarkers();
    FitLimitsToView();
    mapCamera->GoTo(GetSavedCameraPosition().x, true);
}

void MapScreen::Hide() {
    SaveCameraPosition();
    SetActive(false);
    // A level never shows them; uploading the one in view again adds some 9 ms to the map's first frame.
    for (const Ref<Image>& backdrop : environmentHolograms) {
        if (backdrop && backdrop->sprite && backdrop->sprite->texture)
            backdrop->sprite->texture->ReleaseGpuCopy();
    }
}

void MapScreen::SetActive(bool active) {
    GetGameObject().SetActive(active);
    mapCamera->GetGameObject().SetActive(active);
    canvasMap->GetGameObject().SetActive(active);
}

void MapScreen::ConsumeMarkers() {
    std::tie(leftEdge, rightEdge) = TakeSpan(*cameraLimit);
    for (const Ref<RectTransform>& marker : std::exchange(environmentCameraCenters, {})) {
        const auto [left, right] = TakeSpan(*marker);
        environmentCameraPositions.push_back((left + right) / 2.0f);
    }
    initialized = true;
    Graphics::PrepareScene();
}

void MapScreen::FitLimitsToView() {
    const float width = mapCamera->GetViewWidthOnTargetPlane();
    if (std::exchange(viewWidth, width) != width)
        mapCamera->SetLimits(leftEdge + width / 2.0f, rightEdge - width / 2.0f);
}

void MapScreen::SaveCameraPosition() const {
    if (mapCamera) UserPrefs::SetVector3(cameraMapPositionPPKey, mapCamera->GetPosition());
}

Vec3 MapScreen::GetSavedCameraPosition() const {
    return UserPrefs::GetVector3(cameraMapPositionPPKey, {environmentCameraPositions.at(0), 0.0f, 0.0f});
}

void MapScreen::SetInteractable(bool state) {
    mapCamera->SetInteractable(state);
}

void MapScreen::GoToEnvironment(int environment, bool instant) {
    mapCamera->GoTo(environmentCameraPositions.at(environment - 1), instant);
}

void MapScreen::ShowUnlockEnvironment(int environment, const std::vector<int>& levels,
                                      Callback<> OnComplete) {
    float delay = 0.9f;
    for (const int levelID : levels) {
        map->ShowUnlockLevel(levelID, delay);
        delay += 0.1f;
    }
    Tween::Sequence(this, TweenClock::Unscaled)
        .AppendInterval(0.6f)
        .AppendCallback([this, environment] { GoToEnvironment(environment, false); })
        .AppendInterval(delay)
        .OnComplete(OnComplete);
}

void MapScreen::ShowUnlockLevel(int levelID, Callback<> OnComplete) {
    constexpr float delay = 0.6f;
    map->ShowUnlockLevel(levelID, delay);
    Tween::DelayedCall(this, TweenClock::Unscaled, delay + 0.8f, OnComplete);
}

}  // namespace Brimo
