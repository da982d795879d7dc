/*
 * Holds the ten tuning profiles and which of them is selected, with the defaults used when no
 * valid record is stored.
 */
#pragma once

#include <array>
#include "engine/core/Fields.h"

namespace Brimo {

/// One tuning profile. Both values run from 0 to 1.
struct PlaytestSphereProps {
    float topSpeed = 0.0f;
    float handling = 0.0f;

    void DescribeFields(Fields& fields) {
        fields("topSpeed", topSpeed);
        fields("handling", handling);
    }
};

/// The playtest UI's stored profiles.
struct PlaytestData {
    static constexpr const char* key = "PlaytestData";
    static constexpr int profileCount = 10;
    // Neither row ever falls. Top speed reaches 1 at profile 8, handling only at profile 9. If
    // profileCount grew without new values here, the added places would be 0.
    static constexpr std::array<float, profileCount> progressionTopSpeed{
        0.0f, 0.25f, 0.5f, 0.625f, 0.75f, 0.813f, 0.875f, 0.938f, 1.0f, 1.0f};
    static constexpr std::array<float, profileCount> progressionHandling{
        0.0f, 0.167f, 0.333f, 0.5f, 0.667f, 0.778f, 0.833f, 0.889f, 0.944f, 1.0f};

    int currentlySelected = 0;
    std::array<PlaytestSphereProps, profileCount> spheresProps;

    // Pairs the two rows by index: profile 3 gets top speed 0.625 and handling 0.5.
    void SetDefault() {
        currentlySelected = 0;
        for (int i = 0; i < profileCount; ++i)
            spheresProps[i] = {progressionTopSpeed[i], progressionHandling[i]};
    }

    void DescribeFields(Fields& fields) {
        fields("currentlySelected", currentlySelected);
        fields("spheresProps", spheresProps);
    }
};

}  // namespace Brimo
