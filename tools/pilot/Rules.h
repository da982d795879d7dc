#pragma once

#include "pilot/Circuit.h"

/// What every level on the map keeps to, as far as its course and a finished run can show. docs/levels.md
/// gives the reasons.
namespace Brimo::Pilot::Rules {

/// A sentence for each rule that the layout breaks.
std::vector<std::string> BrokenByCourse(const Course& course);
/// The same for the times of a finished run from the start.
std::vector<std::string> BrokenByRun(int levelID, const Outcome& run);

}  // namespace Brimo::Pilot::Rules
