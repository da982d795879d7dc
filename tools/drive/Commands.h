#pragma once

#include "drive/Script.h"

namespace Brimo {

/// The commands of a script. Both of these throw `DriveFailure`.
namespace Commands {

/// That the command exists, and has enough words and not too many.
void Check(const Script::Line& line);
void Run(const Script::Line& line, Playthrough& game, Chauffeur& chauffeur);

}  // namespace Commands

}  // namespace Brimo
