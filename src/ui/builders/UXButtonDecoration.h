/*
 * Builds four line images as children of an object and hands them, with the parent button, to a
 * decoration component. That component must be there first, since the lines are stored in its own
 * fields.
 */
#pragma once

#include "ui/builders/UXItem.h"
#include "ui/items/UIButtonDecoration.h"

namespace Brimo {

class UXButtonDecoration : public UXItem {
public:
    Ref<UIButtonAngled> parentButton;
    Ref<UIButtonDecoration> uiButtonDecoration;

    void Construct() override {
        // Must come before `UXItem::Construct`, which reads it to decide whether to add a missing
        // `UIItem`.
        autoCreateTargetItem = false;
        uiButtonDecoration = GetOrAddComponent_<UIButtonDecoration>(*this);
        ConstructLine(uiButtonDecoration->rightLineVertical, "rightLineVertical");
        ConstructLine(uiButtonDecoration->rightLineHorizontal, "rightLineHorizontal");
        ConstructLine(uiButtonDecoration->leftLineVertical, "leftLineVertical");
        ConstructLine(uiButtonDecoration->leftLineHorizontal, "leftLineHorizontal");
        // Passes the parent on at once instead of waiting for the refresh that `UXItem::Construct`
        // requests.
        ApplySettings();
        UXItem::Construct();
    }
    void Clean() override { StripWithChildren(); }

private:
    void ApplySettings() override { uiButtonDecoration->parentButton = parentButton; }
    void ConstructLine(Ref<Image>& line, const std::string& name) {
        // A line that is already wired is kept, whatever its object is called.
        if (!line) line = FindOrCreateImage(name);
        line->raycastTarget = false;
    }
};

}  // namespace Brimo
