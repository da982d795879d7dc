#pragma once

#include "ui/items/UIButtonAngled.h"

namespace Brimo {

/// Thin lines that trail from two opposite corners of an angled button.
class UIButtonDecoration : public UIItem {
public:
    Ref<UIButtonAngled> parentButton;
    Ref<Image> rightLineVertical;
    Ref<Image> rightLineHorizontal;
    Ref<Image> leftLineVertical;
    Ref<Image> leftLineHorizontal;

    /// Lies down on the button, as its next sibling.
    void Refresh() override;
};

}  // namespace Brimo
