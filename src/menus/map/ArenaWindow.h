#pragma once

#include "ui/windows/UIWindowScreen.h"

namespace Brimo {

/// A notice about an arena, with an OK button.
class ArenaWindow : public UIWindowScreen {
public:
    Ref<UIButton> buttonOk;

private:
    void Init() override;
};

class LockedArenaWindow : public ArenaWindow {
public:
    Ref<Text> descriptionText;

    void SetDetails(int arenaNumber, int starsNeeded);
};

class UnlockedArenaWindow : public ArenaWindow {
public:
    Ref<Text> labelStars;
    Ref<Text> labelArena;
    Ref<Text> labelArenaName;

    void SetDetails(int arenaNumber, int starsNeeded);
};

}  // namespace Brimo
