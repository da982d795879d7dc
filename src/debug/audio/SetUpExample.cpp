/*
 * Both inputs write straight to the filter's `cutoff`, so the slider and the number box also
 * follow the keys.
 */
#include "debug/audio/SetUpExample.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace Brimo {

void SetUpExample::OnUpdate() {
    for (std::size_t i = 0; i < keyCutoffs.size(); ++i) {
        // Index 0 is key 1 and index 5 is key 6.
        if (Input::GetKeyDown(static_cast<KeyCode>('1' + i))) filter->cutoff = keyCutoffs[i];
    }
}

void SetUpExample::OnGui() {
    constexpr Vec2 referenceScreen{800.0f, 700.0f};
    constexpr float highestCutoff = 20000.0f;
    // Positions below are in units of an 800 by 700 screen.
    Gui::SetScale(Screen::Size() / referenceScreen);
    // Cuts the cutoff to whole hertz.
    filter->cutoff = std::trunc(
        Gui::VerticalSlider({394, 200, 40, 110}, "Cutoff", filter->cutoff, lowestCutoff, highestCutoff));
    Gui::Box({375, 160, 50, 24}, fmt::format("{:.0f}", filter->cutoff));
}

}  // namespace Brimo
