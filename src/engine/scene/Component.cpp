/*
 * Keeps a component's callbacks in step with its own state and that of its object. SetEnabled and
 * Retire change a flag and then call CatchUp, which compares what should run with what does and
 * calls OnWake, OnEnable or OnDisable for the difference.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scheduler.h"

namespace Brimo {

const std::string& Component::GetName() const {
    return owner->name;
}

void Component::SetEnabled(bool enabled) {
    life.isEnabled = enabled;
    CatchUp();
}

void Component::SetResting(bool resting) {
    if (std::exchange(life.isResting, resting) && !resting) Scheduler::Restore(*this);
}

RoutineRef Component::StartRoutine(Routine routine) {
    if (life.isRetired) return {};
    if (!owner->IsActiveInHierarchy()) {
        Log::Warning("A routine cannot start on the inactive object '{}'", GetName());
        return {};
    }
    // Set before the start, since the first step runs at once and may itself call StopAllRoutines.
    life.hasRoutines = true;
    return RunningRoutine::Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineRef& routine) {
    if (routine) routine->Expire();
}

void Component::StopAllRoutines() {
    if (std::exchange(life.hasRoutines, false)) RunningRoutine::StopAllOf(*this);
}

bool Component::MayRun() const {
    return !life.isRetired && owner->IsActiveInHierarchy() && (!Scene::IsEditMode() || RunsInEditMode());
}

void Component::CatchUp() {
    if (!life.isAwake && MayRun()) {
        // Flags change before their callbacks, so one that leads back here is not called twice.
        // Waking does not depend on isEnabled.
        life.isAwake = true;
        Log::Guarded([this] { OnWake(); });
    }
    if (!owner->IsActiveInHierarchy()) StopAllRoutines();

    const bool shouldRun = life.isAwake && life.isEnabled && MayRun();
    if (shouldRun == life.isRunning) return;
    life.isRunning = shouldRun;
    if (shouldRun) Scheduler::Enlist(*this);
    Log::Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (std::exchange(life.isRetired, true)) return;
    // MayRun is false by now, so this can disable the component but not wake it.
    CatchUp();
    StopAllRoutines();
    if (life.isAwake) Log::Guarded([this] { OnDestroy(); });
}

}  // namespace Brimo
