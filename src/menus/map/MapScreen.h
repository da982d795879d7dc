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
    /// Keeps the left edge of the view that the player chose, whatever shape the window has now: the x is the
    /// centre that the view has in a window of the interface's shape.
    void SaveCameraPosition() const;
    Vec3 GetSavedCameraPosition() const;
    /// Keeps the level where it stands across the view, whatever shape the window takes, until the map moves.
    void KeepInView(int levelID);
    void SetInteractable(bool state);
    /// Arenas count from 1.
    void GoToEnvironment(int environment, bool instant);

    void ShowUnlockEnvironment(int environment, const std::vector<int>& levels, Callback<> OnComplete);
    void ShowUnlockLevel(int levelID, Callback<> OnComplete);

private:
    /// What the player chose to see: a point of the map, and where across the view it stood (0 at the view's
    /// left edge, 1 at its right). A change of the window's shape leaves it where it was, within the map.
    struct ViewAnchor {
        float x = 0.0f;
        float across = 0.0f;
    };

    void OnUpdate() override { KeepView(); }

    void SetActive(bool active);
    void ConsumeMarkers();
    /// Follows the camera wherever it went by itself; where the window has another shape, the limits follow
    /// the view's width and the camera the anchor.
    void KeepView();
    /// The anchor, or the camera's left edge once it has moved by itself.
    ViewAnchor CurrentAnchor() const;
    void FitLimitsToView();
    void PlaceByAnchor();
    /// The view's width in a window of the interface's shape.
    float ReferenceViewWidth() const;

    std::vector<float> environmentCameraPositions;
    float leftEdge = 0.0f;
    float rightEdge = 0.0f;
    float viewWidth = 0.0f;
    ViewAnchor anchor;
    /// Where the latest placing left the camera.
    float placedX = 0.0f;
    bool initialized = false;
};

}  // namespace Brimo
