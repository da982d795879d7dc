/*
 * Once a frame the current system goes through the touches and then the mouse, looks up the
 * graphic under the pointer, and sends events to the nearest object upwards that handles them.
 * Presses and drags come from touches; the mouse position serves hovering and scrolling. A press
 * keeps the receivers found when it began, so moves and the release reach them wherever the
 * pointer goes. Handlers run in the middle of these steps and may change the system's state, so
 * that state is updated before an event is sent and checked again afterwards.
 */
#include "engine/canvas/EventSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/core/StaticReset.h"
#include "engine/gui/Gui.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/ActiveList.h"

namespace Brimo {

namespace {

constexpr float referenceHeight = 750.0f;

constinit Ref<EventSystem> current;
const StaticReset reset(current);

// The handler interfaces are no components themselves, so this casts across to another base of the
// same object. Disabled components count as having no handler.
template <class Handler>
Handler* AsHandler(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// The nearest object, from `start` upwards, that takes events of a kind.
template <class Handler>
Ref<GameObject> FindReceiver(const Ref<GameObject>& start) {
    for (const Transform* node = start ? &start->GetTransform() : nullptr; node; node = node->GetParent()) {
        for (const auto& component : node->GetGameObject().Components()) {
            if (AsHandler<Handler>(*component)) return node->GetGameObject();
        }
    }
    return {};
}

template <class Handler, class... Args>
void Send(const Ref<GameObject>& receiver, void (Handler::*event)(const Args&...), const Args&... args) {
    if (!receiver) return;
    // A handler may disable or destroy one that comes after it, so each is tested just before its
    // turn.
    for (const Ref<Component>& component : receiver->GetComponents<Component>()) {
        Handler* const handler = component ? AsHandler<Handler>(*component) : nullptr;
        if (handler) Log::Guarded([&] { (handler->*event)(args...); });
    }
}

PointerEvent EventAt(Vec2 position) {
    PointerEvent event;
    event.position = event.pressPosition = position;
    if (const Ref<Graphic> hit = EventSystem::HitTest(position)) {
        event.target = hit->GetGameObject();
        event.camera = hit->GetCanvas()->EventCamera();
    }
    return event;
}

/// Greater for a canvas that is drawn later.
auto DrawOrder(const Canvas& canvas) {
    // Tuples compare from left to right: overlay before cameras, then camera depth, sorting order
    // and nearness. The distance is negated so that nearer is greater: at 5 and 8 units, -5 beats
    // -8.
    const Camera* const camera = canvas.EventCamera();
    if (!camera) return std::tuple(true, 0.0f, canvas.sortingOrder, 0.0f);
    const float distance = camera->WorldToViewportPoint(canvas.GetTransform().GetPosition()).z;
    return std::tuple(false, camera->depth, canvas.sortingOrder, -distance);
}

}  // namespace

Ref<EventSystem> EventSystem::Current() {
    return current && current->GetGameObject().IsActiveInHierarchy() ? current : nullptr;
}

void EventSystem::SetCurrent(const Ref<EventSystem>& system) {
    current = system;
}

Ref<Graphic> EventSystem::HitTest(Vec2 screenPoint) {
    if (Gui::HitTest(screenPoint)) return nullptr;
    const Canvas* topCanvas = nullptr;
    Graphic* topHit = nullptr;
    for (const Canvas* canvas : ActiveList<Canvas>::All()) {
        Graphic* const hit = canvas->HitTest(screenPoint);
        // Only a strictly lower canvas is passed over, so on a tie the later one in the list wins.
        if (!hit || (topCanvas && DrawOrder(*canvas) < DrawOrder(*topCanvas))) continue;
        topCanvas = canvas;
        topHit = hit;
    }
    return topHit;
}

bool EventSystem::IsPointerOverUI(Vec2 screenPoint) {
    return Gui::HitTest(screenPoint) || (Current() && current->IsActiveAndEnabled() && HitTest(screenPoint));
}

void EventSystem::SetSelected(const Ref<GameObject>& object) {
    if (object == selected) return;
    // `selected` changes before OnDeselect is sent, so a handler sees the new selection and may
    // choose another. The next line then leaves out an OnSelect that no longer holds.
    Send(std::exchange(selected, object), &ISelectHandler::OnDeselect);
    if (selected == object) Send(object, &ISelectHandler::OnSelect);
}

void EventSystem::ProcessFrame() {
    const Ref<EventSystem> system = Current();
    if (system && system->IsActiveAndEnabled()) system->FollowTouches();
    // Asked again because a touch handler may have disabled or destroyed the system.
    if (system && system->IsActiveAndEnabled()) system->FollowMouse();
}

void EventSystem::OnEnable() {
    if (!Current()) current = this;
}

// Ends the press without a click and the hover too, so no control stays pressed or lit. The
// selection is kept.
void EventSystem::OnDisable() {
    EndPress(false);
    SetHovered(nullptr);
}

void EventSystem::FollowTouches() {
    for (const Touch& touch : Input::Touches()) {
        // While a press lasts, other fingers are ignored, and one that came down meanwhile cannot
        // take over later, as its Began phase is past.
        if (!press && touch.phase == TouchPhase::Began && IsActiveAndEnabled()) {
            BeginPress(touch.fingerId, touch.position);
        } else if (press && press->event.pointerId == touch.fingerId) {
            MovePress(touch.position);
            // The move above comes first, so the release carries the final position. A touch that
            // was cancelled does not click.
            if (!touch.IsActive()) EndPress(touch.phase == TouchPhase::Ended);
        }
    }
}

void EventSystem::FollowMouse() {
    if (!Input::IsMousePresent()) return;
    PointerEvent event = EventAt(Input::MousePosition());
    // Nothing is hovered during a drag, so controls that the pointer crosses do not react.
    SetHovered(press && press->event.isDragging ? nullptr : FindReceiver<IHoverHandler>(event.target));
    event.scrollDelta = Input::MouseScrollDelta();
    if (event.scrollDelta != Vec2(0.0f))
        Send(FindReceiver<IScrollHandler>(event.target), &IScrollHandler::OnScroll, event);
}

// Any handler may disable the system, which ends the press; so events are sent from copies.

void EventSystem::BeginPress(int pointerId, Vec2 position) {
    PointerEvent event = EventAt(position);
    event.pointerId = pointerId;
    // Receivers are looked up before the selection changes, since its handlers may rearrange the
    // objects.
    const Press begun{event, FindReceiver<IPointerHandler>(event.target),
                      FindReceiver<IDragHandler>(event.target)};
    // Also done without a target, so a press on empty space clears the selection though it starts
    // no press.
    SetSelected(FindReceiver<ISelectHandler>(event.target));
    if (!event.target || !IsActiveAndEnabled()) return;
    press = begun;
    Send(begun.pressed, &IPointerHandler::OnPointerDown, event);
}

// Needs a press. The position is kept up to date even below the threshold, so `delta` covers one
// step only.
void EventSystem::MovePress(Vec2 position) {
    press->event.delta = position - press->event.position;
    press->event.position = position;
    if (!press->dragged || press->event.delta == Vec2(0.0f)) return;

    const bool begins = !press->event.isDragging;
    // On a screen 1500 pixels high, a `dragThreshold` of 10 gives 10 * 1500 / 750 = 20 pixels. The
    // distance is taken from where the press began, so slow moves add up.
    const float threshold = dragThreshold * Screen::Size().y / referenceHeight;
    if (begins && Math::Distance(position, press->event.pressPosition) < threshold) return;
    press->event.isDragging = true;
    const Press moved = *press;
    // When the drag belongs to another object, such as a list round a button, the pressed one is
    // released now and forgotten, so it gets no click and no second release.
    if (begins && moved.pressed != moved.dragged) {
        press->pressed = nullptr;
        Send(moved.pressed, &IPointerHandler::OnPointerUp, moved.event);
    }
    if (begins && press) Send(moved.dragged, &IDragHandler::OnBeginDrag, moved.event);
    if (press) Send(moved.dragged, &IDragHandler::OnDrag, moved.event);
}

void EventSystem::EndPress(bool mayClick) {
    // Emptied first, so a handler that disables the system finds no press left to end.
    const std::optional<Press> ended = std::exchange(press, std::nullopt);
    if (!ended) return;
    const PointerEvent& event = ended->event;
    // Decided before OnPointerUp is sent, as its handler may change what lies under the pointer.
    const bool clicks =
        mayClick && FindReceiver<IPointerHandler>(EventAt(event.position).target) == ended->pressed;
    Send(ended->pressed, &IPointerHandler::OnPointerUp, event);
    if (clicks) Send(ended->pressed, &IPointerHandler::OnPointerClick, event);
    if (event.isDragging) Send(ended->dragged, &IDragHandler::OnEndDrag, event);
}

void EventSystem::SetHovered(const Ref<GameObject>& object) {
    if (object == hovered) return;
    Send(std::exchange(hovered, object), &IHoverHandler::OnPointerExit);
    Send(object, &IHoverHandler::OnPointerEnter);
}

}  // namespace Brimo
