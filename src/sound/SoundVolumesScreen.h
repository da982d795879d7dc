#pragma once

#include "engine/canvas/controls/Slider.h"
#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

/// The base of the windows with a slider and a mute button for each of the two volumes.
class SoundVolumesScreen : public UIWindowScreen {
public:
    /// The lowest position of a slider, which stands for silence.
    static constexpr float minValue = 0.1f;

    /// Told of each change, whether the player or `SetVolumes` made it, as a volume of 0..1.
    Callback<float> OnSoundVolume;
    Callback<float> OnMusicVolume;

    Ref<UIButton> buttonSound;
    Ref<Slider> sliderSound;
    Ref<UIButton> buttonMusic;
    Ref<Slider> sliderMusic;

    void SetVolumes(float soundVolume, float musicVolume);
    void SetVolumeListeners(Callback<float> onSoundVolume, Callback<float> onMusicVolume);
    virtual void ResetListeners();
    void MuteSound() { sliderSound->SetValue(minValue); }
    void MuteMusic() { sliderMusic->SetValue(minValue); }

    static void SetVolume(Slider& slider, float volume);
    static float GetVolume(const Slider& slider);

protected:
    void Init() override;

private:
    void OnSliderSoundChanged(float value);
    void OnSliderMusicChanged(float value);
};

}  // namespace Brimo
