#pragma once

namespace Brimo {

/// The templates of the harness, its interface and the respawner.
void RegisterPlaytestContent();

void BuildPlaytestScene();
void BuildReplayScene();

}  // namespace Brimo
