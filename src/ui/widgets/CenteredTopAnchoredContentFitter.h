#pragma once

#include <vector>

#include "engine/canvas/RectTransform.h"

namespace Brimo {

/// Sizes a panel to the active ones of some children that hang from its top edge.
class CenteredTopAnchoredContentFitter : public Component {
public:
    std::vector<Ref<RectTransform>> content;
    float paddingLeftRight = 0.0f;
    float paddingBottom = 0.0f;

    /// Now, and again on each of the next frames, for children whose own layout settles late.
    void Refresh(int multipleFrames);

private:
    Routine RefreshOnNextFrames(int count);
};

}  // namespace Brimo
