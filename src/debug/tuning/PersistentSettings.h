#pragma once

#include <array>

namespace Brimo {

/// The values of the tuning panel. The game itself never reads them.
struct TuningValues {
    float topSpeed = 35.0f;
    float acceleration = 0.25f;  ///< Becomes the sphere's handling.
    float grip = 0.9f;
    float jumpPower = 5.0f;
    float bounciness = 0.5f;  ///< Stored, but applied nowhere; likewise the next.
    float magnetPower = 80.0f;
};

inline constexpr TuningValues PresetValues0{23.187023f, 1.0f, 0.9f, 0.0f, 0.25f, 0.0f};
inline constexpr TuningValues PresetValues1{8.0f, 0.25f, 0.9f, 0.0f, 0.25f, 0.0f};
inline constexpr TuningValues PresetValues2{35.0f, 0.25f, 0.9f, 5.0f, 0.5f, 80.0f};
inline constexpr TuningValues PresetValues3 = PresetValues2;
inline constexpr TuningValues PresetValues4 = PresetValues2;
inline constexpr TuningValues PresetValues5{50.0f, 1.5f, 0.9f, 0.0f, 0.25f, 0.0f};

/// A tuning value: its key in the preferences, and the name of its control on the panel.
struct TuningField {
    const char* key;
    const char* control;
    float TuningValues::*value;
};

inline constexpr std::array<TuningField, 6> tuningFields{{
    {"topSpeed", "TopSpeed", &TuningValues::topSpeed},
    {"acceleration", "Acceleration", &TuningValues::acceleration},
    {"grip", "Grip", &TuningValues::grip},
    {"jumpPower", "JumpPower", &TuningValues::jumpPower},
    {"bounciness", "Bounciness", &TuningValues::bounciness},
    {"magnetPower", "MagnetPower", &TuningValues::magnetPower},
}};

/// The tuning values as they are stored.
struct PersistentSettings : TuningValues {
    static constexpr std::array presets{PresetValues0, PresetValues1, PresetValues2,
                                        PresetValues3, PresetValues4, PresetValues5};

    static PersistentSettings instance;

    /// Loads the instance. The first time, this erases *all* preferences.
    static void Init();
    void LoadSettings();
    /// Stores nothing. An unknown preset is logged and changes nothing.
    void LoadPresetValues(int version);
    void SaveSettings() const;
};

}  // namespace Brimo
