#pragma once

namespace Brimo {

/// The sphere models. The numbers are stored and sent to the server; the names are those of the resources.
enum class DuravOdadidModels {
    none = 0,
    Hexadrone = 1,
    Hornet = 2,
    Fireball = 3,
    SpeedRay = 4,
    Ovi = 5,
    Nova9 = 6
};

struct DuravOdadidPhysicalInfo {
    float maxTopSpeed = 0.0f;
    float topSpeed = 0.0f;
    float handling = 0.0f;
};

struct DuravOdadidVisualInfo {
    int tireLevel = 0;
    int bodyLevel = 0;
    int coreLevel = 0;
};

}  // namespace Brimo
