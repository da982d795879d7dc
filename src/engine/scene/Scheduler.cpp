#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Brimo {

/// Entries stay in the order in which their components were scheduled, which `Restore` relies on.
class Scheduler::List {
public:
    void Add(Component& component) {
        entries.push_back({component, component.life.spell, component.life.place});
    }

    /// Puts back a component that has stopped resting, in its old place. If a run is under way and its turn
    /// is still to come, it gets it.
    void Restore(Component& component) {
        const auto found = std::ranges::lower_bound(entries, component.life.place, {}, &Entry::place);
        if (found != entries.end() && found->place == component.life.place) return;
        const auto at = static_cast<std::size_t>(found - entries.begin());
        entries.insert(found, {component, component.life.spell, component.life.place});
        if (!run) return;
        if (at <= run->next) ++run->next;
        if (at <= run->end) ++run->end;
    }

    /// Calls those that are listed now; whatever they enable waits for the next run.
    void Run(void (Component::*callback)()) {
        std::erase_if(entries, [](const Entry& entry) { return !entry.IsCurrent(true); });
        run = {0, entries.size()};
        for (; run->next < run->end; ++run->next) {
            const Entry& entry = entries[run->next];
            if (entry.IsCurrent(true)) Log::Guarded([&] { (*entry.component.*callback)(); });
        }
        run.reset();
    }

    /// Empties the list into `visit`, with whatever is added meanwhile. Resting does not hold a start back.
    template <class Visitor>
    void Drain(Visitor visit) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].IsCurrent(false)) visit(*entries[i].component);
        }
        entries.clear();
    }

private:
    struct Entry {
        Ref<Component> component;
        unsigned spell;
        std::uint64_t place;

        bool IsCurrent(bool honoursRest) const {
            return component && component->life.isRunning && component->life.spell == spell &&
                   !(honoursRest && component->life.isResting);
        }
    };

    /// Where a run has got to, and where the entries that it calls end.
    struct Progress {
        std::size_t next, end;
    };

    std::vector<Entry> entries;
    std::optional<Progress> run;
};

constinit Scheduler::List Scheduler::starts, Scheduler::fixedUpdates, Scheduler::updates,
    Scheduler::lateUpdates;

void Scheduler::Enlist(Component& component) {
    ++component.life.spell;
    component.life.isResting = false;
    component.life.isStarted ? Schedule(component) : starts.Add(component);
}

void Scheduler::Restore(Component& component) {
    if (!component.life.isRunning || !component.life.isStarted) return;
    const ComponentType& type = component.GetComponentType();
    if (type.hasFixedUpdate) fixedUpdates.Restore(component);
    if (type.hasUpdate) updates.Restore(component);
    if (type.hasLateUpdate) lateUpdates.Restore(component);
}

void Scheduler::Schedule(Component& component) {
    component.life.place = ++lastPlace;
    const ComponentType& type = component.GetComponentType();
    if (type.hasFixedUpdate) fixedUpdates.Add(component);
    if (type.hasUpdate) updates.Add(component);
    if (type.hasLateUpdate) lateUpdates.Add(component);
}

void Scheduler::RunStarts() {
    starts.Drain([](Component& component) {
        component.life.isStarted = true;
        Schedule(component);
        Log::Guarded([&] { component.OnStart(); });
    });
}

void Scheduler::RunFixedUpdates() {
    RunStarts();
    fixedUpdates.Run(&Component::OnFixedUpdate);
}

void Scheduler::RunUpdates() {
    RunStarts();
    updates.Run(&Component::OnUpdate);
}

void Scheduler::RunLateUpdates() {
    RunStarts();
    lateUpdates.Run(&Component::OnLateUpdate);
}

}  // namespace Brimo
