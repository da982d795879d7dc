/*
 * Sets the text of a label and fits its plate to it, within a smallest and a largest width.
 */
#pragma once

#include "engine/canvas/Text.h"

namespace Brimo {

/// A plate that can grow with its text.
class LevelMissionLabel : public Component {
public:
    float minWitdh = 256.0f;
    float maxWidth = 800.0f;
    float padding = 25.0f;
    Ref<Text> label;
    std::string text;

    void SetLabel(std::string newText, bool adjustWidth) {
        label->text = text = std::move(newText);
        // Measured after the new text is set. A text 300 wide gives 300 + 2 * 25 = 350; one of 100
        // gives 150, raised to 256; one of 900 gives 950, cut to 800.
        const float wanted = adjustWidth ? label->PreferredWidth() + 2.0f * padding : minWitdh;
        RectTransform::Of(*this).SetWidth(Math::Clamp(wanted, minWitdh, maxWidth));
    }
};

}  // namespace Brimo
