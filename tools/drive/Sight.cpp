/*
 * Finds out what is visible and what can be tapped by searching the live scene and the items of
 * the immediate-mode GUI. Paths are resolved to objects first; AimAt then tests the centre of an
 * object's rectangle and gives the first obstacle, falling back on GUI controls when no object can
 * be tapped. TappableControls uses that same test, and Describe lists its result along with the
 * texts and GUI items. Nothing is kept between calls.
 */
#include "drive/Sight.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/core/Strings.h"
#include "engine/gui/Gui.h"
#include "engine/platform/Screen.h"

namespace Brimo {
namespace Sight {
namespace {

// Goes from the last name upwards. For "PauseScreen/Restart" the object itself must be called
// Restart, and PauseScreen is struck off at the nearest ancestor of that name, whatever lies
// between. Taking the nearest is enough, as it leaves the most ancestors for the names still to be
// found. `names` must not be empty.
bool Matches(const Transform& transform, std::span<const std::string_view> names) {
    if (transform.GetName() != names.back()) return false;
    names = names.first(names.size() - 1);
    for (const Transform* above = transform.GetParent(); above && !names.empty();
         above = above->GetParent()) {
        if (above->GetName() == names.back()) names = names.first(names.size() - 1);
    }
    return names.empty();
}

std::string PlainTextOf(const Text& label) {
    if (!label.richText) return label.text;
    std::string plain;
    std::string_view rest = label.text;
    for (std::size_t open, close;
         (open = rest.find('<')) != rest.npos && (close = rest.find('>', open)) != rest.npos;
         rest.remove_prefix(close + 1)) {
        // A tag is left out whole, but for <lt> the bracket itself is kept: "a<lt>b" becomes
        // "a<b", and "a<b>c" becomes "ac". A "<" that is never closed stays as text.
        plain += rest.substr(0, rest.substr(open).starts_with("<lt>") ? open + 1 : open);
    }
    return plain.append(rest);
}

std::vector<Ref<Text>> DrawnLabels() {
    std::vector<Ref<Text>> labels = Scene::FindComponents<Text>();
    std::erase_if(labels, [](const Ref<Text>& label) {
        return !label->IsEnabled() || label->color.a == 0.0f || label->text.empty();
    });
    return labels;
}

/// At a GUI control with that text or, failing that, at one whose text starts so.
std::optional<Aim> AimAtGui(std::string_view text) {
    std::optional<Aim> aim;
    // The second pass runs only if no control has exactly this text. A covered "Play" is therefore
    // reported as covered, and "Play again" is not tapped in its place.
    for (const bool mayBeLonger : {false, true}) {
        for (const Gui::Item& item : Gui::Items()) {
            if (item.kind != Gui::Item::Kind::Control ||
                !(mayBeLonger ? item.text.starts_with(text) : item.text == text))
                continue;
            // The hit is compared by address below, so the loop has to go over the GUI's own items
            // by reference; a copy would never be equal.
            const Vec2 point = item.area.Center();
            if (!Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(point))
                aim = {point, "it is off the screen"};
            else if (Gui::HitTest(point) != &item)
                aim = {point, "it is covered"};
            else
                return Aim{point, ""};
        }
        if (aim) break;
    }
    return aim;
}

}  // namespace

std::vector<Ref<GameObject>> FindAll(std::string_view path) {
    const std::vector<std::string_view> names = Strings::Split(path, '/');
    std::vector<Ref<GameObject>> found;
    for (const Ref<Transform>& transform : Scene::FindComponents<Transform>()) {
        if (Matches(*transform, names)) found.push_back(transform->GetGameObject());
    }
    return found;
}

bool IsShown(const GameObject& object) {
    for (const Transform* each = &object.GetTransform(); each; each = each->GetParent()) {
        // The walk begins at the object itself and ends at the root, so a group at 0.99 far above
        // still hides it. Waiting for this also waits for a fade-in to end.
        if (const Ref<CanvasGroup> group = each->GetComponent<CanvasGroup>(); group && group->alpha < 1.0f)
            return false;
    }
    return object.IsActiveInHierarchy();
}

bool IsShown(std::string_view path) {
    return std::ranges::any_of(FindAll(path), [](const Ref<GameObject>& object) { return IsShown(*object); });
}

bool ShowsText(std::string_view text, std::string_view path) {
    const auto contains = [&](const Gui::Item& item) { return item.text.find(text) != std::string::npos; };
    // GUI items belong to no object, so they can only count when no path narrows the search.
    if (path.empty() && std::ranges::any_of(Gui::Items(), contains)) return true;
    const std::vector<Ref<GameObject>> holders =
        path.empty() ? std::vector<Ref<GameObject>>() : FindAll(path);
    return std::ranges::any_of(DrawnLabels(), [&](const Ref<Text>& label) {
        const auto holds = [&](const Ref<GameObject>& holder) {
            return label->GetTransform().IsUnder(holder->GetTransform());
        };
        return (path.empty() || std::ranges::any_of(holders, holds)) &&
               PlainTextOf(*label).find(text) != std::string::npos;
    });
}

Aim AimAt(const GameObject& object) {
    const Ref<Selectable> control = object.GetComponentInChildren<Selectable>();
    const Ref<RectTransform> rect =
        control ? control->GetComponent<RectTransform>() : object.GetComponent<RectTransform>();
    if (!rect) return {{}, "it is not on a canvas"};

    // The tests below run in a fixed order and the first that fails is reported: a disabled button
    // beyond the edge is "off the screen", not "disabled".
    const Vec2 point = rect->ScreenCenter();
    const Ref<EventSystem> events = EventSystem::Current();
    const Ref<Graphic> hit = EventSystem::HitTest(point);
    if (!Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(point))
        return {point, "it is off the screen"};
    if (!events || !events->IsEnabled()) return {point, "input is switched off"};
    if (!hit) return {point, "it catches no pointer"};
    // A graphic below the control's rectangle in the hierarchy, such as a button's label, counts
    // as hitting the control.
    if (!hit->GetTransform().IsUnder(*rect))
        return {point, "it is covered by " + PathOf(hit->GetGameObject())};
    if (control && !control->IsInteractable()) return {point, "it is disabled"};
    return {point, ""};
}

Aim AimAt(std::string_view path) {
    Aim aim{{}, "it is hidden or does not exist"};
    // Several objects may share a path. The first that can be tapped wins; otherwise the obstacle
    // of the last one is kept.
    for (const Ref<GameObject>& object : FindAll(path)) {
        aim = AimAt(*object);
        if (aim.obstacle.empty()) return aim;
    }
    // A GUI control with a matching text replaces the objects' answer even if it has an obstacle
    // of its own.
    return AimAtGui(path).value_or(aim);
}

std::vector<Ref<GameObject>> TappableControls() {
    std::vector<Ref<GameObject>> controls;
    for (const Ref<Selectable>& control : Scene::FindComponents<Selectable>()) {
        if (AimAt(control->GetGameObject()).obstacle.empty()) controls.push_back(control->GetGameObject());
    }
    return controls;
}

std::string PathOf(const GameObject& object) {
    const Transform* const parent = object.GetTransform().GetParent();
    // The climb stops below the nearest parent that has a Canvas, so the canvas's own name is not
    // in the path.
    return parent && !parent->GetComponent<Canvas>() ? PathOf(parent->GetGameObject()) + "/" + object.name
                                                     : object.name;
}

std::string Describe() {
    std::string lines;
    for (const Ref<GameObject>& control : TappableControls())
        lines += fmt::format("  control {}\n", PathOf(*control));
    for (const Ref<Text>& label : DrawnLabels()) {
        const Vec2 point = label->GetRectTransform().ScreenCenter();
        if (point.x >= 0.0f && point.x < Screen::Size().x)
            lines += fmt::format("  text    {}\n", PlainTextOf(*label));
    }
    for (const Gui::Item& item : Gui::Items()) {
        if (!item.text.empty())
            lines += fmt::format("  {:8}{}\n", item.kind == Gui::Item::Kind::Control ? "control" : "text",
                                 item.text);
    }
    return lines;
}

}  // namespace Sight

}  // namespace Brimo
