#include "economy/backend/RaceRules.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "economy/EconomyConfig.h"
#include "economy/backend/BackendConfig.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "foundation/GameCommon.h"
#include "gameplay/record/GameRecorder.h"

namespace Brimo::RaceRules {
namespace {

constexpr float millisecondsPerSecond = 1000.0f;
/// The fields of a record's text, and the components of each of its vectors.
constexpr std::size_t recordFields = 14;
constexpr std::size_t vectorComponents = 3;
constexpr std::array listFields{7, 10, 13};
/// Three 32-bit integers with their signs, two commas and a bar.
constexpr std::size_t longestSample = 3 * 11 + 2 + 1;
/// The fields but the lists: three floats, eight integers, thirteen separators, and room to spare.
constexpr std::size_t longestHeader = 256;
/// What the five decimals of the header's sphere and the three of its time leave of a value.
constexpr float sphereDecimals = 0.00001f;
constexpr float timeDecimals = 0.001f;

/// Whether the text holds more than a record's fields: a field after the last, or a fourth component of a
/// vector, which a reader passes over and a server would store. Too little is for the reader to find.
bool HoldsMoreThanARecord(std::string_view text) {
    const auto separators = static_cast<std::size_t>(std::ranges::count(text, GameRecord::delimiterProps));
    if (separators != recordFields - 1) return separators > recordFields - 1;
    const std::vector<std::string_view> fields = Strings::Split(text, GameRecord::delimiterProps);
    return std::ranges::any_of(listFields, [&](int field) {
        const std::string_view list = fields[field];
        const auto vectors =
            static_cast<std::size_t>(std::ranges::count(list, GameRecord::delimiterArray)) + 1;
        return static_cast<std::size_t>(std::ranges::count(list, GameRecord::delimiterVector3)) >
               vectors * (vectorComponents - 1);
    });
}

/// Whether a value that a text has carried is the one meant, give or take what the text keeps of it.
bool IsAbout(float value, float meant, float decimals) {
    return std::isfinite(value) && std::abs(value - meant) <= decimals;
}

std::optional<Fault> FindTextFault(const BackendRace& race) {
    if (race.Time <= 0 || race.Time > BackendConfig::longestRaceTime)
        return Fault{"Time", fmt::format(": no run lasts {} ms", race.Time)};
    // Reading a text takes far longer than looking at it.
    if (race.RaceData.size() > LongestRecord()) {
        return Fault{"RaceData", fmt::format(" is {} bytes, longer than any record that the game writes",
                                             race.RaceData.size())};
    }
    if (HoldsMoreThanARecord(race.RaceData))
        return Fault{"RaceData", " holds more than the fields of a record"};
    return std::nullopt;
}

/// The race's sphere must be one of the game's, and the header must tell of the same one: a ghost, its
/// time and the sphere shown beside it come from one run.
std::optional<Fault> FindSphereFault(const BackendRace& race, const GameRecord& record) {
    const std::optional<Sphere> sphere = SphereOfTier(race.SphereTier);
    if (!sphere) return Fault{"SphereTier", fmt::format(": the game has no tier {}", race.SphereTier)};
    if (race.SphereModel != sphere->model || record.sphereModel != sphere->model) {
        return Fault{"SphereModel",
                     fmt::format(": the sphere of tier {} is model {}, not {} or {}", race.SphereTier,
                                 static_cast<int>(sphere->model), static_cast<int>(race.SphereModel),
                                 static_cast<int>(record.sphereModel))};
    }
    if (!IsAbout(race.SphereSpeed, sphere->topSpeed, sphereDecimals) ||
        !IsAbout(record.sphereTopSpeed, sphere->topSpeed, sphereDecimals))
        return Fault{"SphereSpeed",
                     fmt::format(": the sphere of tier {} has another top speed", race.SphereTier)};
    if (!IsAbout(race.SphereHandling, sphere->handling, sphereDecimals) ||
        !IsAbout(record.sphereHandling, sphere->handling, sphereDecimals))
        return Fault{"SphereHandling",
                     fmt::format(": the sphere of tier {} handles otherwise", race.SphereTier)};
    if (!std::isfinite(race.SphereEnergyCore)) return Fault{"SphereEnergyCore", ": not a number"};
    return std::nullopt;
}

std::optional<Fault> FindRecordFault(const BackendRace& race, const GameRecord& record) {
    if (!record.IsPlayable() || !GameRecorder::CouldHaveWritten(record) ||
        record.formatVersion != GameRecord::writtenFormatVersion)
        return Fault{"RaceData", " is no record that the game writes"};
    const float seconds = static_cast<float>(race.Time) / millisecondsPerSecond;
    if (!record.AgreesWithTime(seconds))
        return Fault{"Time", fmt::format(": {:.3f} s, but the record spans {:.3f} s", seconds,
                                         record.RecordingTime())};
    if (!IsAbout(record.gameTimeInSeconds, seconds, timeDecimals))
        return Fault{"RaceData", fmt::format(" tells of another time than {:.3f} s", seconds)};
    return FindSphereFault(race, record);
}

}  // namespace

std::size_t LongestRecord() {
    const auto steps =
        static_cast<std::size_t>(std::ceil(static_cast<double>(BackendConfig::longestRaceTime) /
                                           millisecondsPerSecond / Time::standardFixedStep));
    const std::size_t samples = GameRecorder::SampleCount(steps, GameRecorder::positionRezolution) +
                                GameRecorder::SampleCount(steps, GameRecorder::angularVelocityRezolution) +
                                GameRecorder::SampleCount(steps, GameRecorder::groundNormalRezolution);
    return longestHeader + samples * longestSample;
}

std::optional<Sphere> SphereOfTier(int tier) {
    if (!EconomyConfig::IsSphereTier(tier)) return std::nullopt;
    const auto index = static_cast<std::size_t>(tier - 1);
    return Sphere{EconomyConfig::sphereProgressionSkins[index],
                  GameCommon::GetPhysicalTopSpeed(EconomyConfig::sphereProgressionTopSpeed[index]),
                  GameCommon::GetPhysicalHandling(EconomyConfig::sphereProgressionHandling[index])};
}

std::optional<int> TierOf(DuravOdadidModels model, float topSpeed, float handling) {
    for (int tier = 1; tier <= EconomyConfig::sphereTiersCount; ++tier) {
        const Sphere sphere = *SphereOfTier(tier);
        if (model == sphere.model && IsAbout(topSpeed, sphere.topSpeed, sphereDecimals) &&
            IsAbout(handling, sphere.handling, sphereDecimals))
            return tier;
    }
    return std::nullopt;
}

Reading Read(const BackendRace& race) {
    if (auto fault = FindTextFault(race)) return {{}, std::move(fault)};
    Reading reading{GameRecord(race.RaceData), std::nullopt};
    reading.fault = FindRecordFault(race, reading.record);
    return reading;
}

void Complete(BackendRace& race, GameRecord& record, int tier) {
    const Sphere sphere = SphereOfTier(tier).value();
    race.SphereTier = static_cast<std::uint8_t>(tier);
    race.SphereModel = record.sphereModel = sphere.model;
    race.SphereSpeed = record.sphereTopSpeed = sphere.topSpeed;
    race.SphereHandling = record.sphereHandling = sphere.handling;
    record.gameTimeInSeconds = static_cast<float>(race.Time) / millisecondsPerSecond;
    race.RaceData = record.Encode();
}

}  // namespace Brimo::RaceRules
