#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Event.h"

/// Numbers that a service may change while the game runs. There are none until one delivers them.
namespace Brimo::RemoteSettings {

inline Event<> OnUpdated;

std::optional<int> GetInt(const std::string& key);
/// Replaces them all.
void Deliver(std::map<std::string, int> newValues);

}  // namespace Brimo::RemoteSettings
