#pragma once

#include "engine/canvas/controls/Slider.h"
#include "gameplay/record/GameRecordPlayer.h"

namespace Brimo {

/// Makes the slider on its object follow the first ghost, and moves the ghost when the finger lifts.
class RecordingProgressBar : public Component, public IPointerHandler {
private:
    void OnStart() override { slider = GetComponent<Slider>(); }
    void OnUpdate() override {
        if (!sliderTouched) slider->SetValue(GameRecordPlayer::Debug_GetPosition());
    }
    void OnPointerDown(const PointerEvent&) override { sliderTouched = true; }
    void OnPointerUp(const PointerEvent&) override {
        sliderTouched = false;
        GameRecordPlayer::Debug_SetPosition(slider->GetValue());
    }

    Ref<Slider> slider;
    bool sliderTouched = false;
};

}  // namespace Brimo
