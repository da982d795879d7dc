#pragma once

#include <string>

/// What differs between installations: the server's address, links, keys and the like. The defaults are in
/// assets/settings/settings.json, and settings.json in the data folder overrides them. Both are flat JSON
/// objects. A setting that neither names is empty, false or 0.
namespace Brimo::Settings {

/// Reads the files, unless they have been read. Throws, naming the file and the reason, when one is there but
/// cannot be read or does not parse; nothing is read then.
void Load();

std::string GetString(const std::string& name);
bool GetBool(const std::string& name);
float GetFloat(const std::string& name);
/// Overrides a setting until the engine ends, for a command-line option or a test: "true", "2.5", a text.
void Set(const std::string& name, std::string value);

}  // namespace Brimo::Settings
