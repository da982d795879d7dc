#include "engine/scene/Scheduler.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Brimo {

class Scheduler::List {
public:
    void Add(Component& component) { entries.push_back({component, component.life.spell}); }

    /// Calls those that are listed now; whatever they enable waits for the next run.
    void Run(void (Component::*callback)()) {
        std::erase_if(entries, [](const Entry& entry) { return !entry.IsCurrent(); });
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            if (entries[i].IsCurrent()) Log::Guarded([&] { (*entries[i].component.*callback)(); });
        }
    }

    /// Empties the list into `visit`, with whatever is added meanwhile.
    template <class Visitor>
    void Drain(Visitor visit) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].IsCurrent()) visit(*entries[i].component);
        }
        entries.clear();
    }

private:
    struct Entry {
        Ref<Component> component;
        unsigned spell;

        bool IsCurrent() const {
            return component && component->life.isRunning && component->life.spell == spell;
        }
    };

    std::vector<Entry> entries;
};

constinit Scheduler::List Scheduler::starts, Scheduler::fixedUpdates, Scheduler::updates,
    Scheduler::lateUpdates;

void Scheduler::Enlist(Component& component) {
    ++component.life.spell;
    component.life.isStarted ? Schedule(component) : starts.Add(component);
}

void Scheduler::Schedule(Component& component) {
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
