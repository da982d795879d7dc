/*
 * Shows a modal panel and reports how it was closed. Show fills a fresh instance of the template,
 * stamps it with the time and frame, and covers the application. From then on OnUpdate checks for
 * the time running out, Escape or a button, and each of these leads to Close.
 */
#include "standins/StandInPanel.h"

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "foundation/resources/ResourceHandler.h"

namespace Brimo {
namespace {

// Close does not reset this; Show relies on the reference testing false once the panel's object is
// destroyed.
Ref<StandInPanel> live;

void SetLabel(const RectTransform& button, const std::string& label) {
    button.GetComponentInChildren<Text>(true)->text = label;
    // ButtonAt skips inactive buttons, so a button hidden here cannot be clicked either.
    button.GetGameObject().SetActive(!label.empty());
}

}  // namespace

void StandInPanel::Show(const Content& content, Callback<bool> onClosed) {
    if (live) return onClosed(false);
    live = ResourceHandler::ComponentOf<StandInPanel>(ResourceHandler::Instantiate(templatePath));
    if (!live) return onClosed(false);

    live->GetGameObject().SurviveSceneLoads();
    live->title->text = content.title;
    live->headline->text = content.headline;
    live->note->text = content.note;
    SetLabel(*live->acceptButton, content.acceptLabel);
    SetLabel(*live->cancelButton, content.cancelLabel);
    if (content.acceptLabel.empty()) live->cancelButton->SetAnchoredX(0.0f);
    live->progress->GetParent()->GetGameObject().SetActive(content.seconds.has_value());
    live->onClosed = std::move(onClosed);
    live->duration = content.seconds;
    live->shownAt = Time::UnscaledNow();
    live->shownInFrame = Time::FrameCount();
    Application::SetCovered(true);
}

Ref<StandInPanel> StandInPanel::Live() {
    return live;
}

void StandInPanel::OnUpdate() {
    // The input of that frame is what opened the panel.
    if (Time::FrameCount() == shownInFrame) return;
    if (duration) {
        // With a duration of 5 s, 2 s after showing gives 0.4, so the bar covers the left 40% of
        // its track. From 5 s on the clamp gives exactly 1, which the equality test below needs.
        const float fraction = Math::Clamp01(static_cast<float>(Time::UnscaledNow() - shownAt) / *duration);
        progress->SetAnchors(Anchor::bottomLeft, {fraction, 1.0f});
        if (fraction == 1.0f) return Close(true);
    }
    if (Input::GetKeyDown(KeyCode::Escape)) return Close(false);
    if (const Ref<RectTransform> button = ClickedButton()) Close(button == acceptButton);
}

Ref<RectTransform> StandInPanel::ClickedButton() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) pressedButton = ButtonAt(touch.position);
        // A finger that lands and lifts off both buttons compares unset with unset and returns an
        // unset reference, which OnUpdate takes as no click.
        if (touch.phase == TouchPhase::Ended && ButtonAt(touch.position) == pressedButton)
            return pressedButton;
    }
    return {};
}

Ref<RectTransform> StandInPanel::ButtonAt(Vec2 screenPoint) const {
    for (const Ref<RectTransform>& button : {acceptButton, cancelButton}) {
        if (button->GetGameObject().IsActiveSelf() && button->ContainsScreenPoint(screenPoint, nullptr))
            return button;
    }
    return {};
}

// The callback comes last, when the panel is gone and the application uncovered, so it may open
// another panel.
void StandInPanel::Close(bool isAccepted) {
    Scene::DestroyImmediate(GetGameObject());
    Application::SetCovered(false);
    onClosed(isAccepted);
}

}  // namespace Brimo
