#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "gameplay/visual/DuravOdadidModels.h"

namespace Brimo {

/// One recorded run. Each of its three tracks has a resolution, the physics steps between two samples, and
/// a precision, the decimals that its text keeps.
struct GameRecord {
    static constexpr char delimiterProps = '#';
    static constexpr char delimiterArray = '|';
    static constexpr char delimiterVector3 = ',';
    /// Seconds by which a run's time may differ from the span of its samples, taken every few steps.
    static constexpr float timeTolerance = 0.3f;
    /// The only format that the game has written.
    static constexpr int writtenFormatVersion = 1;

    bool isValid = true;  ///< False when it was read from a text that is no record.
    int formatVersion = writtenFormatVersion;
    DuravOdadidModels sphereModel = DuravOdadidModels::none;
    float sphereHandling = 0.0f;
    float sphereTopSpeed = 0.0f;
    float gameTimeInSeconds = 0.0f;
    int positionRezolution = 1;
    int positionPrecision = 3;
    std::vector<Vec3> positions;
    int angularVelocityRezolution = 1;
    int angularVelocityPrecision = 3;
    std::vector<Vec3> angularVelocities;
    int groundNormalRezolution = 1;
    int groundNormalPrecision = 3;
    std::vector<Vec3> groundNormals;

    GameRecord() = default;
    /// Reads what `Encode` wrote. A bad text gives a warning, empty tracks and `isValid` false; so does
    /// the text of a record with an empty track.
    explicit GameRecord(std::string_view encoded);

    /// One line, as it is stored and sent to the server.
    std::string Encode() const;
    /// Empties the tracks and keeps the rest.
    void Clear();
    /// Whether it is valid and a ghost can follow it: a text may read well and still hold nonsense.
    bool IsPlayable() const;
    /// Seconds that the position samples span, at the game's physics step in play.
    float RecordingTime() const;
    /// Whether a run that lasted `seconds` could have left these samples.
    bool AgreesWithTime(float seconds) const;
};

}  // namespace Brimo
