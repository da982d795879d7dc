#pragma once

#include <optional>

#include "engine/canvas/CanvasBatcher.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Batch.h"
#include "engine/render/Camera.h"

namespace Brimo {

enum class RenderMode {
    Overlay,  ///< Fills the screen, over all cameras. Its world units are pixels.
    Camera,   ///< Fills the picture of `worldCamera`, at `planeDistance` in front of it.
    World,    ///< Lies where its transform puts it, for every camera that sees its layer.
};

/// Draws the graphics on and under its object, parents before children and siblings in order, and finds the
/// one under a pointer. A canvas under another is on its own: the outer one passes it over.
class Canvas : public Component, public BatchSource {
public:
    RenderMode renderMode = RenderMode::Overlay;
    /// In the world, pointers are cast through this camera, or else the main one.
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    /// Higher is drawn later and hit first, among the canvases of one camera or of the overlay.
    int sortingOrder = 0;
    /// The height in units of a canvas that fills the screen; 0 makes a unit a pixel.
    float referenceHeight = 750.0f;
    /// False for a canvas that is only looked at, such as a name tag.
    bool receivesPointer = true;
    /// Raised when a canvas that fills the screen has got another size in units.
    Event<> OnResized;

    RectTransform& GetRectTransform() const { return RectTransform::Of(*this); }
    /// Null for the overlay.
    Camera* EventCamera() const;
    /// Pixels to a unit; 1 in the world.
    float ScaleFactor() const;
    /// Sizes and places a canvas that fills the screen. This happens when it is enabled and on every frame;
    /// call it to lay things out on a canvas that has not woken yet.
    void Fit();

    /// The topmost graphic that catches a pointer at a screen point, or null.
    Graphic* HitTest(Vec2 screenPoint) const;

    /// The frame's last step before drawing: fits all canvases and brings all layouts up to date.
    static void UpdateAll();

    std::optional<Placement> PlaceFor(const Camera* camera) override;
    void AddBatches(const Camera* camera, BatchList& list) override;
    void DescribeFields(Fields& fields) override;
    bool RunsInEditMode() const override { return true; }

private:
    void OnEnable() override;
    void OnDisable() override;

    CanvasBatcher batcher;
};

}  // namespace Brimo
