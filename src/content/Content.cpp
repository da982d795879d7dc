#include "content/Content.h"

#include "content/shell/ShellContent.h"

namespace Brimo {

void RegisterContent() {
    RegisterShellContent();
}

}  // namespace Brimo
