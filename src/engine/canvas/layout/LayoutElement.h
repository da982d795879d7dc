#pragma once

#include <optional>

#include "engine/scene/GameObject.h"

namespace Brimo {

/// Overrides what a layout group or a fitter takes its object to want.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    /// Its share of the room that is left over along a group that controls sizes.
    float flexibleSize = 0.0f;

    void DescribeFields(Fields& fields) override {
        fields("ignoreLayout", ignoreLayout);
        fields("preferredWidth", preferredWidth);
        fields("preferredHeight", preferredHeight);
        fields("flexibleSize", flexibleSize);
    }
};

}  // namespace Brimo
