#include "content/Content.h"

#include "content/shell/ShellContent.h"
#include "content/shell/SplashContent.h"
#include "content/ui/UIArt.h"
#include "content/economy/EconomyContent.h"

namespace Brimo {

void RegisterContent() {
    RegisterUIArt();
    RegisterShellContent();
    RegisterSplashContent();
    RegisterEconomyContent();
}

}  // namespace Brimo
