/*
 * Freezes by setting the time scale to zero; outside the editor nothing happens.
 */
#include "foundation/CustomComponent.h"

#include "engine/platform/Application.h"

namespace Brimo {

void CustomComponent::DebugBreak() {
    if (Application::IsEditor()) Time::SetScale(0.0f);
}

}  // namespace Brimo
