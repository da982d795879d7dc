#include "content/menus/HelpArt.h"

#include "content/ui/Icons.h"

namespace Brimo {

std::shared_ptr<Sprite> HelpSprite(int) {
    return IconSprite(Icon::Help);
}

void RegisterHelpArt() {}

}  // namespace Brimo
