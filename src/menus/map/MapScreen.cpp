/*
 * Slides a camera along a wide map and keeps the player's view steady when the window changes
 * shape. `Show` has to come first, since it turns the markers into the numbers that the limits,
 * the default position and the arena jumps use. After that, every update compares the camera's x
 * with where the last placing left it: if they are equal the anchor still holds, otherwise the
 * view's left edge becomes the new anchor. `Hide` saves the position before it switches the
 * objects off.
 */
#include "menus/map/MapScreen.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/render/Graphics.h"
#include "foundation/storage/UserPrefs.h"
#include "gameplay/mapcamera/ScrollCamera.h"
#include "menus/map/Map.h"

namespace Brimo {
namespace {

/// The interface's shape, for which the map was laid out.
constexpr float referenceAspect = 1334.0f / 750.0f;

/// Gives a marker's least and greatest x in the world, and destroys it.
std::pair<float, float> TakeSpan(RectTransform& marker) {
    const auto corners = marker.GetWorldCorners();
    Scene::Destroy(marker.GetGameObject());
    return {corners[0].x, corners[2].x};
}

}  // namespace

void MapScreen::Show() {
    SetActive(true);
    // Reading the markers destroys them, so this can happen only once.
    if (!initialized) ConsumeMarkers();
    FitLimitsToView();
    // The saved x is the centre of a view of the reference shape. With 50 saved and a reference
    // width of 20, the left edge is 40.
    anchor = {GetSavedCameraPosition().x - ReferenceViewWidth() / 2.0f, 0.0f};
    PlaceByAnchor();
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

MapScreen::ViewAnchor MapScreen::CurrentAnchor() const {
    const float x = mapCamera->GetPosition().x;
    // The exact comparison of floats works because `placedX` was read back from the camera, not
    // calculated.
    return x == placedX ? anchor : ViewAnchor{x - viewWidth / 2.0f, 0.0f};
}

void MapScreen::KeepView() {
    // This has to run before `placedX` and `viewWidth` are renewed, as it measures the old view
    // with both.
    anchor = CurrentAnchor();
    placedX = mapCamera->GetPosition().x;
    if (mapCamera->GetViewWidthOnTargetPlane() == viewWidth) return;
    FitLimitsToView();
    PlaceByAnchor();
}

void MapScreen::FitLimitsToView() {
    viewWidth = mapCamera->GetViewWidthOnTargetPlane();
    // A view wider than the whole map shows it in the middle.
    const float middle = (leftEdge + rightEdge) / 2.0f;
    // With edges at 0 and 100, a view 40 wide may centre from 20 to 80; one 120 wide gets 50 for
    // both limits.
    mapCamera->SetLimits(std::min(leftEdge + viewWidth / 2.0f, middle),
                         std::max(rightEdge - viewWidth / 2.0f, middle));
}

void MapScreen::PlaceByAnchor() {
    // An anchor at x 30, 0.25 across a view 40 wide, puts the centre at 40: the view spans 20 to
    // 60 and the point keeps its place.
    mapCamera->GoTo(anchor.x + (0.5f - anchor.across) * viewWidth, true);
    placedX = mapCamera->GetPosition().x;
}

float MapScreen::ReferenceViewWidth() const {
    return mapCamera->GetViewHeightOnTargetPlane() * referenceAspect;
}

void MapScreen::KeepInView(int levelID) {
    const Ref<LevelSelector> selector =
        levelID > 0 && levelID < std::ssize(map->levelSelectors) ? map->levelSelectors[levelID] : nullptr;
    if (!selector) return;
    const float x = selector->GetTransform().GetPosition().x;
    const float left = mapCamera->GetPosition().x - viewWidth / 2.0f;
    anchor = {x, (x - left) / viewWidth};
    placedX = mapCamera->GetPosition().x;
}

void MapScreen::SaveCameraPosition() const {
    // Until it is first shown, the map knows nothing of where the player was.
    if (!mapCamera || !initialized) return;
    const ViewAnchor chosen = CurrentAnchor();
    Vec3 position = mapCamera->GetPosition();
    // The left edge is worked out with the present width, then moved to the centre of a reference
    // view. An anchor at 30, 0.25 across a width of 40, has its edge at 20; a reference width of
    // 48 stores 44.
    position.x = chosen.x - chosen.across * viewWidth + ReferenceViewWidth() / 2.0f;
    UserPrefs::SetVector3(cameraMapPositionPPKey, position);
}

Vec3 MapScreen::GetSavedCameraPosition() const {
    // The default is evaluated even when a position is stored, so at least one arena marker is
    // required, and the markers must have been read.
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
    // The levels start 0.1 s apart, at 0.9, 1.0 and 1.1 for three of them. `delay` then stands at
    // 1.2, so the sequence ends 1.8 s after the call, when the last has had 0.7 s.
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
