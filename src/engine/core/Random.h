#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Brimo {

/// A seedable source of random numbers that gives the same series on every machine.
class Random {
public:
    constexpr explicit Random(std::uint64_t seed = 0) : state(seed) {}

    /// The game's source, seeded when the engine starts. Mere looks and sounds draw from `Cosmetic`, so
    /// that a run plays the same with or without them.
    static Random& Shared();
    static Random& Cosmetic();

    std::uint64_t Next();
    /// In [0, 1).
    float Value();
    float Range(float low, float high);
    /// `low` up to, but without, `high`; `low` when that is empty.
    int Range(int low, int high);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t state;
};

}  // namespace Brimo
