/*
 * Links each StaticReset into one list, newest first, for ResetAll to run; the
 * constant-initialized head lets statics of any file join during startup.
 */
#include "engine/core/StaticReset.h"

#include <utility>

namespace Brimo {
namespace {
constinit const StaticReset* first = nullptr;
}

StaticReset::StaticReset(std::function<void()> reset)
    : reset(std::move(reset)), next(std::exchange(first, this)) {}

void StaticReset::ResetAll() {
    for (const StaticReset* entry = first; entry; entry = entry->next) entry->reset();
}

}  // namespace Brimo
