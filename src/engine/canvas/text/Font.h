#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"

namespace Brimo {

/// A typeface installed on the system. Characters that it lacks come from any face that has them.
class Font : public Asset {
public:
    std::string family = "Play";
    bool isBold = false;
    /// How far letters lean: units to the right for each unit of height.
    float slant = 0.0f;

    void DescribeFields(Fields& fields) override {
        fields("family", family);
        fields("isBold", isBold);
        fields("slant", slant);
    }
};

}  // namespace Brimo
