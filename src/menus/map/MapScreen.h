#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

class Canvas;
class Image;
class Map;
class RectTransform;
class ScrollCamera;

/// The map, and the camera that slides along it and remembers where it was.
class MapScreen : public Component {
public:
    static constexpr const char* cameraMapPositionPPKey = "mapPosition";

    Ref<ScrollCamera> mapCamera;
    Ref<Canvas> canvasMap;
    Ref<Map> map;
    /// The arenas' backdrops.
    std::vector<Ref<Image>> environmentHolograms;
    /// Markers, which the first `Show` reads and removes: what the view stays within, and each arena.
    Ref<RectTransform> cameraLimit;
    std::vector<Ref<RectTransform>> environmentCameraCenters;

    void Show();
    void Hide();
    void SaveCameraPosition() const;
    Vec3 GetSavedCameraPosition() const;
    void SetInteractable(bool state);
    /// Arenas count from 1.
    void GoToEnvironment(int environment, bool instant);

    void ShowUnlockEnvironment(int environment, const std::vector<int>& levels, Callback<> OnComplete);
    void ShowUnlockLevel(int levelID, Callback<> OnComplete);

private:
    void OnUpdate() override { FitLimitsToView(); }

    void SetActive(bool active);
    void ConsumeMarkers();
    /// The window may have been given another shape.
    void FitLimitsToView();

    std::vector<float> environmentCameraPositions;
    float leftEdge = 0.0f;
    float rightEdge = 0.0f;
    float viewWidth = 0.0f;
    bool initialized = false;
};

}  // namespace Brimo
