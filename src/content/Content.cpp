/*
 * Calls the registration function of each area of content, one after another. They pass nothing to
 * each other here: each leaves its work with the engine, as RegisterArenas does by storing
 * callbacks under resource names. SetUpGame runs this before it registers the scenes. A new area
 * needs both its include and its call here.
 */
#include "content/Content.h"

#include "content/arenas/Arenas.h"
#include "content/debug/DevContent.h"
#include "content/debug/PlaytestContent.h"
#include "content/economy/EconomyContent.h"
#include "content/effects/EffectContent.h"
#include "content/game/GameContent.h"
#include "content/legacy/LegacyContent.h"
#include "content/menus/UITemplate.h"
#include "content/obstacles/ObstacleContent.h"
#include "content/services/ServicesContent.h"
#include "content/shell/ShellContent.h"
#include "content/shell/SplashContent.h"
#include "content/sound/SoundContent.h"
#include "content/spheres/SphereContent.h"
#include "content/track/TrackContent.h"
#include "content/ui/UIArt.h"

namespace Brimo {

void RegisterContent() {
    RegisterServicesContent();
    RegisterUIArt();
    RegisterArenas();
    RegisterMenuContent();
    RegisterShellContent();
    RegisterSplashContent();
    RegisterSphereContent();
    RegisterEffectContent();
    RegisterTrackContent();
    RegisterLegacyContent();
    RegisterGameTemplate();
    RegisterObstacleContent();
    RegisterEconomyContent();
    RegisterPlaytestContent();
    RegisterDevContent();
    RegisterSoundContent();
}

}  // namespace Brimo
