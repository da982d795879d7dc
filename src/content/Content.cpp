#include "content/Content.h"

#include "content/shell/ShellContent.h"
#include "content/shell/SplashContent.h"

namespace Brimo {

void RegisterContent() {
    RegisterShellContent();
    RegisterSplashContent();
}

}  // namespace Brimo
