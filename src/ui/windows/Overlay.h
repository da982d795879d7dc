#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/controls/Button.h"

namespace Brimo {

/// A full-screen image that catches the clicks meant for whatever lies behind it.
class Overlay : public Component {
public:
    void SetColor(Color color) { GetComponent<Button>()->GetTargetGraphic()->color = color; }

    void Show(Callback<> onClick) {
        OnClick = std::move(onClick);
        GetGameObject().SetActive(true);
    }
    void Hide() {
        OnClick = nullptr;
        GetGameObject().SetActive(false);
    }

private:
    void OnWake() override {
        const Ref<Button> button = GetComponent<Button>();
        button->transition = Selectable::Transition::None;
        button->OnClick.Add(this, [this] { OnClick(); });
    }

    Callback<> OnClick;
};

}  // namespace Brimo
