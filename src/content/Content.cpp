#include "content/Content.h"

namespace Brimo {

void RegisterContent() {}

}  // namespace Brimo
