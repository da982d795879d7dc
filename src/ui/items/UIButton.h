#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "ui/items/UIItem.h"

namespace Brimo {

/// An item round the canvas button on its object.
class UIButton : public UIItem {
public:
    Ref<Button> button;
    /// An invisible image that makes the button easier to hit. Optional.
    Ref<Image> hotspot;
    bool autosizeHotspot = true;

    void Refresh() override { RefreshHotspot(); }
    void SetInteractable(bool state) { button->interactable = state; }

    /// A listener that is already there is not added twice.
    void AddListener(const Callback<>& action);
    void RemoveListener(const Callback<>& action) { button->OnClick.Remove(action); }
    virtual void RemoveAllListeners() { button->OnClick.Clear(); }

protected:
    void Init() override;
    void RefreshHotspot();
};

}  // namespace Brimo
