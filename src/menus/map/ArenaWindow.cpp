/*
 * Fills the two arena notices with their numbers: the locked one puts star requirement and arena
 * into a single rich text, the unlocked one spreads them over three labels.
 */
#include "menus/map/ArenaWindow.h"

#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "foundation/GameCommon.h"
#include "ui/items/UIButton.h"

namespace Brimo {

void ArenaWindow::Init() {
    UIWindowScreen::Init();
    buttonOk->AddListener({this, [this] { Hide(false); }});
}

void LockedArenaWindow::SetDetails(int arenaNumber, int starsNeeded) {
    // The placeholders run opposite to the parameters: arena 3 at 40 stars fills {0} with 40 and
    // {1} with 3.
    descriptionText->text = fmt::format(
        "You need\n<font=\"BITSUMIS SDF\"><size=180%><sprite=\"icons\" "
        "name=\"star_bitsumis\">{0}</size></font>\nto unlock Arena {1}.",
        starsNeeded, arenaNumber);
}

void UnlockedArenaWindow::SetDetails(int arenaNumber, int starsNeeded) {
    labelStars->text = fmt::format("<sprite=\"icons\" name=\"star_bitsumis\">{0}", starsNeeded);
    labelArena->text = fmt::format("Arena {0}", arenaNumber);
    labelArenaName->text = GameCommon::GetEnvironmentFullName(arenaNumber);
}

}  // namespace Brimo
