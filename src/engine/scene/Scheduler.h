#pragma once

#include <cstdint>

namespace Brimo {

class Component;

/// Calls the running components' per-frame callbacks. A frame costs nothing for components without any.
class Scheduler {
public:
    /// Takes on a component that has just been enabled. It drops out by itself when disabled.
    static void Enlist(Component& component);
    /// Lists a component again that has stopped resting.
    static void Restore(Component& component);

    /// Starts every enabled component that has not started, those that starting creates included.
    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();

private:
    class List;

    static void Schedule(Component& component);

    static List starts, fixedUpdates, updates, lateUpdates;
    static inline std::uint64_t lastPlace = 0;
};

}  // namespace Brimo
