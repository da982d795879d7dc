/*
 * Holds the last delivered set of numbers in one map, which `Deliver` replaces whole before it
 * raises `OnUpdated`, so a handler that calls `GetInt` sees the new ones.
 */
#include "engine/platform/RemoteSettings.h"

#include "engine/core/StaticReset.h"

namespace Brimo::RemoteSettings {
namespace {

std::map<std::string, int> values;
const StaticReset reset(values);

}  // namespace

std::optional<int> GetInt(const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void Deliver(std::map<std::string, int> newValues) {
    values = std::move(newValues);
    OnUpdated.Raise();
}

}  // namespace Brimo::RemoteSettings
