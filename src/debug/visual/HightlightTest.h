/*
 * Lets the display states of UI items be tried by hand: each update looks at the switches, clears
 * those that are set and applies their actions to the whole list. The switches are served in a
 * fixed order, so when show and hide are ticked together, hide comes last. A separate component
 * holds two items whose visibility a button can flip.
 */
#pragma once

#include "ui/items/UIItem.h"

namespace Brimo {

/// Shows, hides and highlights some items when its switches are ticked in an `Inspector`.
class HightlightTest : public Component {
public:
    bool doShow = false;
    bool doHide = false;
    bool doStartHightligth = false;
    bool doStopHightligth = false;
    // Entries are dereferenced without a test, so none may be null.
    std::vector<Ref<UIItem>> items;

    void ShowAll() {
        for (const Ref<UIItem>& item : items) item->Show(false);
    }
    void HideAll() {
        for (const Ref<UIItem>& item : items) item->Hide(false);
    }
    void StartHightlightAll() {
        for (const Ref<UIItem>& item : items) item->StartHightlight();
    }
    void StopHightlightAll() {
        for (const Ref<UIItem>& item : items) item->StopHightlight();
    }

    void DescribeFields(Fields& fields) override {
        fields("doShow", doShow);
        fields("doHide", doHide);
        fields("doStartHightligth", doStartHightligth);
        fields("doStopHightligth", doStopHightligth);
    }

private:
    void OnUpdate() override {
        // The exchange clears the switch while reading it, so one tick acts once and not on every
        // update.
        if (std::exchange(doShow, false)) ShowAll();
        if (std::exchange(doHide, false)) HideAll();
        if (std::exchange(doStartHightligth, false)) StartHightlightAll();
        if (std::exchange(doStopHightligth, false)) StopHightlightAll();
    }
};

/// Holds two items for buttons to toggle.
class UIHelpScene : public Component {
public:
    Ref<UIItem> itemSlideVerticalWithAlpha, itemScaleWithAlpha;

    // Relies on SetVisible keeping isVisible up to date; otherwise repeated presses would ask for
    // the same state.
    void ShowHideItem(UIItem& item) { item.SetVisible(!item.isVisible, false); }
};

}  // namespace Brimo
