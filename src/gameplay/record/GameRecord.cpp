/*
 * Turns a recorded run into one line of text and back, and judges whether the result can be
 * replayed. Encode and the decoding constructor have to list the fields in the same order, since
 * pieces are known by position alone. Each track takes three pieces: resolution, precision and
 * samples scaled to integers. Parsing errors travel as DataError to the constructor, which turns
 * them into an invalid record. Values that parse but make no sense are left to IsPlayable.
 */
#include "gameplay/record/GameRecord.h"

#include <climits>

#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"

namespace Brimo {
namespace {

float ScaleOf(int precision) {
    return std::pow(10.0f, static_cast<float>(precision));
}

// With resolution 4 and precision 3, a sample (1.5, 0, -2.25) becomes "4#3#1500,0,-2250". Rounding
// loses at most half a unit of the last decimal, here 0.0005.
std::string EncodeTrack(int resolution, int precision, const std::vector<Vec3>& samples) {
    std::string text = fmt::format("{1}{0}{2}{0}", GameRecord::delimiterProps, resolution, precision);
    const float scale = ScaleOf(precision);
    for (const Vec3& sample : samples) {
        if (&sample != samples.data()) text += GameRecord::delimiterArray;
        const Vec3 scaled = sample * scale;
        text += fmt::format("{1}{0}{2}{0}{3}", GameRecord::delimiterVector3, Math::RoundToInt(scaled.x),
                            Math::RoundToInt(scaled.y), Math::RoundToInt(scaled.z));
    }
    return text;
}

/// Hands out the pieces of a text one by one, and throws at the first that is missing or malformed.
class PieceReader {
public:
    // The pieces are views, so the text has to outlive the reader.
    PieceReader(std::string_view text, char separator) : pieces(Strings::Split(text, separator)) {}

    int Int() { return Require(Strings::ParseInt(Next())); }
    // Commas are dropped before parsing, so "1,234.5" reads as 1234.5.
    float Float() { return Require(Strings::ParseFloat(Strings::Replace(Next(), ",", ""))); }

    void Track(int& resolution, int& precision, std::vector<Vec3>& samples) {
        resolution = Int();
        precision = Int();
        const float scale = ScaleOf(precision);
        for (const std::string_view item : Strings::Split(Next(), GameRecord::delimiterArray)) {
            PieceReader components(item, GameRecord::delimiterVector3);
            // Braces guarantee evaluation from left to right, which x, y and z rely on, as each
            // call takes the next piece. A fourth component would be ignored.
            samples.push_back(Vec3{components.Int(), components.Int(), components.Int()} / scale);
        }
    }

private:
    std::string_view Next() {
        if (taken == pieces.size()) throw DataError("a field is missing");
        return pieces[taken++];
    }

    template <class Number>
    Number Require(std::optional<Number> number) const {
        // Next has already moved on, so the piece at fault is the one before taken.
        if (!number)
            throw DataError(
                fmt::format("\"{}\" is not a number that fits", Strings::Excerpt(pieces[taken - 1])));
        return *number;
    }

    std::vector<std::string_view> pieces;
    std::size_t taken = 0;
};

bool IsPlayableTrack(int resolution, const std::vector<Vec3>& samples) {
    // Far beyond any level, yet small enough that squared distances and speeds stay finite.
    constexpr float largestLength = 1e9f;
    // Resolution is tested first because it is a divisor here and in playback. The size limit
    // keeps samples times resolution within half of INT_MAX, so frame counts, and small leads
    // added to them, fit an int. At resolution 4 that is 268435455 samples.
    if (resolution < 1 || samples.empty() || samples.size() > std::size_t(INT_MAX / 2 / resolution))
        return false;
    // A length that is not a number fails the comparison, so such samples are refused too.
    return std::ranges::all_of(samples, [](Vec3 sample) { return Math::Length(sample) <= largestLength; });
}

}  // namespace

GameRecord::GameRecord(std::string_view encoded) {
    try {
        PieceReader fields(encoded, delimiterProps);
        formatVersion = fields.Int();
        sphereModel = static_cast<DuravOdadidModels>(fields.Int());
        sphereHandling = fields.Float();
        sphereTopSpeed = fields.Float();
        gameTimeInSeconds = fields.Float();
        fields.Track(positionRezolution, positionPrecision, positions);
        fields.Track(angularVelocityRezolution, angularVelocityPrecision, angularVelocities);
        fields.Track(groundNormalRezolution, groundNormalPrecision, groundNormals);
    } catch (const DataError& error) {
        // On one line, so that a record from outside can neither start a line of the log nor hide in it.
        Log::Warning("Game Record not valid: {}: {}", error.what(), Strings::Excerpt(encoded));
        // An error can come midway through a track, so half-read samples are dropped. Plain fields
        // read before the error keep their values.
        Clear();
        isValid = false;
    }
}

std::string GameRecord::Encode() const {
    return fmt::format("{1}{0}{2}{0}{3:.5f}{0}{4:.5f}{0}{5:.3f}{0}{6}{0}{7}{0}{8}", delimiterProps,
                       formatVersion, static_cast<int>(sphereModel), sphereHandling, sphereTopSpeed,
                       gameTimeInSeconds, EncodeTrack(positionRezolution, positionPrecision, positions),
                       EncodeTrack(angularVelocityRezolution, angularVelocityPrecision, angularVelocities),
                       EncodeTrack(groundNormalRezolution, groundNormalPrecision, groundNormals));
}

void GameRecord::Clear() {
    positions.clear();
    angularVelocities.clear();
    groundNormals.clear();
}

bool GameRecord::IsPlayable() const {
    return isValid && IsPlayableTrack(positionRezolution, positions) &&
           IsPlayableTrack(angularVelocityRezolution, angularVelocities) &&
           IsPlayableTrack(groundNormalRezolution, groundNormals);
}

float GameRecord::RecordingTime() const {
    const float steps = static_cast<float>(positions.size()) * static_cast<float>(positionRezolution);
    return static_cast<float>(Time::standardFixedStep) * steps;
}

bool GameRecord::AgreesWithTime(float seconds) const {
    // The limit itself is excluded: a gap of 0.25 seconds agrees, one of 0.5 does not.
    return std::abs(seconds - RecordingTime()) < timeTolerance;
}

}  // namespace Brimo
