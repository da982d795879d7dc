#pragma once

#include "engine/gui/Gui.h"

namespace Brimo {

class AudioMixerSnapshot;
class EnvironmentSoundsHolder;
class SphereSoundsHolder;

/// For trying sounds while the sphere rolls: "SS" switches the sphere's set and the music, "i" shows the
/// set's loops and works the music and the mixer.
class SphereSoundHolderSwitchingUI : public GuiComponent {
public:
    /// A null entry leaves a gap in the menu.
    std::vector<std::shared_ptr<SphereSoundsHolder>> sphereSoundHolders;
    std::vector<std::shared_ptr<EnvironmentSoundsHolder>> environmentSoundHolders;
    std::vector<std::shared_ptr<AudioMixerSnapshot>> testingSnapshots;

private:
    void OnStart() override;
    void OnGui() override;

    /// A button 10 units high. Its place is in units: a negative one counts from the right or the bottom.
    bool Button(float x, float y, float width, std::string_view text) const;
    void DrawSphereSoundSwitchingMenu();
    void ShowSoundInfo();
    void ChangeSphereSound(const std::shared_ptr<SphereSoundsHolder>& holder);
    void ChangeEnvironmentSound(const std::shared_ptr<EnvironmentSoundsHolder>& holder);
    static void MuteMusic();
    static void JumpMusicToNextStartPoint();

    bool isOpen = false;
    bool soundInfo = false;
    std::string soundInfoString;
    /// Until this game time the description stays at the top of the screen.
    double switchedBallSoundsTimestamp = 0.0;
};

}  // namespace Brimo
