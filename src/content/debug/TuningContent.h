#pragma once

namespace Brimo {

void BuildTuningScene();

}  // namespace Brimo
