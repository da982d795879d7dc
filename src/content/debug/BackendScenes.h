#pragma once

namespace Brimo {

// The tools that talk to the game server.
void BuildConsoleScene();
void BuildInventoryMakerScene();
void BuildRecordValidatorScene();

}  // namespace Brimo
