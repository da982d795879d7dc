/*
 * Holds the single PlatformServices object that Get hands out by reference, registered with
 * StaticReset.
 */
#include "services/PlatformServices.h"

#include "engine/core/StaticReset.h"

namespace Brimo {
namespace {

PlatformServices services;
const StaticReset reset(services);

}  // namespace

PlatformServices& PlatformServices::Get() {
    return services;
}

}  // namespace Brimo
