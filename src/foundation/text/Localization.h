#pragma once

#include <string>

/// The game's texts by term key, from assets/texts/<language>.json.
namespace Brimo::Localization {

/// The term in the system's language, else in English. A missing term gives its key.
std::string Translate(const std::string& term);

}  // namespace Brimo::Localization
