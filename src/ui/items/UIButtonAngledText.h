/*
 * An angled button with a label, whose text reaches the screen when Refresh lays it out. The width
 * follows the text only on request, and before the base Refresh measures the hotspot.
 */
#pragma once

#include "engine/canvas/Text.h"
#include "ui/items/UIButtonAngled.h"

namespace Brimo {

class UIButtonAngledText : public UIButtonAngled {
public:
    Ref<Text> textField;
    bool autoSizeHorizontally = false;
    std::string text = "Text";

    /// Shows at the next `Refresh`.
    void SetText(std::string newText) { text = std::move(newText); }

    void Refresh() override {
        LayOutLabel(*textField, text);
        if (autoSizeHorizontally) FitWidthTo(textField->PreferredWidth());
        UIButtonAngled::Refresh();
    }

private:
    void Init() override {
        // A field that was assigned beforehand wins over the search among the children.
        if (!textField) textField = GetComponentInChildren<Text>();
        UIButtonAngled::Init();
    }
    void RefreshStyle() override {
        textField->color = ContentColor();
        UIButtonAngled::RefreshStyle();
    }
};

}  // namespace Brimo
