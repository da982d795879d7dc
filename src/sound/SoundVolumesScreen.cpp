/*
 * Turns slider positions of 0.1 to 1 into volumes of 0 to 1 and back. A move of either slider, by
 * the player or by code, is held within that range and then passed to the matching listener as a
 * volume. Init puts both sliders at silence before it subscribes to their changes.
 */
#include "sound/SoundVolumesScreen.h"

namespace Brimo {
namespace {

// The volume is read back from the slider after the clamp, so a drag to 0.04 rests at 0.1 and
// reports 0.
void HoldAboveFloorAndReport(Slider& slider, float value, const Callback<float>& report) {
    slider.SetValue(Math::Clamp(value, SoundVolumesScreen::minValue, 1.0f));
    report(SoundVolumesScreen::GetVolume(slider));
}

}  // namespace

void SoundVolumesScreen::Init() {
    UIWindowScreen::Init();
    // Unreported, or a window that wakes with its listeners already set would mute the game.
    MuteSound();
    MuteMusic();
    buttonSound->AddListener({this, &SoundVolumesScreen::MuteSound});
    buttonMusic->AddListener({this, &SoundVolumesScreen::MuteMusic});
    sliderSound->OnValueChanged.Add(this, &SoundVolumesScreen::OnSliderSoundChanged);
    sliderMusic->OnValueChanged.Add(this, &SoundVolumesScreen::OnSliderMusicChanged);
}

void SoundVolumesScreen::SetVolumes(float soundVolume, float musicVolume) {
    SetVolume(*sliderSound, soundVolume);
    SetVolume(*sliderMusic, musicVolume);
}

void SoundVolumesScreen::SetVolumeListeners(Callback<float> onSoundVolume, Callback<float> onMusicVolume) {
    OnSoundVolume = std::move(onSoundVolume);
    OnMusicVolume = std::move(onMusicVolume);
}

void SoundVolumesScreen::ResetListeners() {
    SetVolumeListeners({}, {});
}

void SoundVolumesScreen::SetVolume(Slider& slider, float volume) {
    // Volume 0.5 becomes position 0.1 + 0.9 * 0.5 = 0.55, which GetVolume turns back into 0.5.
    slider.SetValue(Math::Lerp(minValue, 1.0f, volume));
}

float SoundVolumesScreen::GetVolume(const Slider& slider) {
    return Math::InverseLerp(minValue, 1.0f, slider.GetValue());
}

void SoundVolumesScreen::OnSliderSoundChanged(float value) {
    HoldAboveFloorAndReport(*sliderSound, value, OnSoundVolume);
}

void SoundVolumesScreen::OnSliderMusicChanged(float value) {
    HoldAboveFloorAndReport(*sliderMusic, value, OnMusicVolume);
}

}  // namespace Brimo
