#pragma once

#include <optional>

#include "engine/canvas/PointerEvent.h"

namespace Brimo {

class Graphic;

/// Turns touches and the mouse into events for what is on the canvases. It follows one finger at a time, so
/// two buttons are never pressed together. Disabling it cancels the press and stops all events.
class EventSystem : public Component {
public:
    /// How far a pointer moves before it drags, in 750ths of the screen's height.
    float dragThreshold = 10.0f;

    /// The first one that was enabled, for as long as its object is active, even while it is disabled.
    static Ref<EventSystem> Current();
    static void SetCurrent(const Ref<EventSystem>& system);

    /// The topmost graphic of all canvases that catches a pointer at a screen point.
    static Ref<Graphic> HitTest(Vec2 screenPoint);
    /// Whether a pointer there is the interface's. A canvas counts only with a current, enabled event system.
    static bool IsPointerOverUI(Vec2 screenPoint);

    Ref<GameObject> GetSelected() const { return selected; }
    void SetSelected(const Ref<GameObject>& object);

    /// The frame's step after input: the current system sends its events.
    static void ProcessFrame();

    void DescribeFields(Fields& fields) override { fields("dragThreshold", dragThreshold); }

private:
    struct Press {
        PointerEvent event;
        Ref<GameObject> pressed;
        Ref<GameObject> dragged;
    };

    void OnEnable() override;
    void OnDisable() override;
    void FollowTouches();
    void FollowMouse();
    void BeginPress(int pointerId, Vec2 position);
    void MovePress(Vec2 position);
    void EndPress(bool mayClick);
    void SetHovered(const Ref<GameObject>& object);

    std::optional<Press> press;
    Ref<GameObject> hovered;
    Ref<GameObject> selected;
};

}  // namespace Brimo
