/*
 * Turns five wave descriptions into a measured curve in space and then into nodes along it. The
 * curve is sampled in steps of `tPrecision`; the summed distances between samples give the length,
 * which is kept with a copy of the shape it was measured for. `Length()` measures again when the
 * two differ, and code that reads `length` directly relies on such a call having come first.
 * `GetNodes` checks validity, picks a segment count and leaves the walk to `Split`, which has
 * `GetNode` build each frame from the last. Position follows t, while twist and width follow the
 * covered share of the length.
 */
#include "geometry/Backbone.h"

#include "engine/core/DataError.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "geometry/LevelEditorConfig.h"

namespace Brimo {
namespace {

using LevelEditorConfig::tPrecision;

constexpr int verticalSearchSteps = 10;
/// A period climbs and comes back in four quarters, and shows as a wave only with a sample on each.
constexpr float samplesPerPeriod = 4.0f;

// Member pointers let one loop check all five waves; `axis` is the prefix from which a message
// builds the field names.
struct WaveFields {
    const char* axis;
    WaveType BackboneShape::*type;
    float BackboneShape::*start;
    float BackboneShape::*finish;
};

constexpr WaveFields waveFields[] = {
    {"x", &BackboneShape::xWave, &BackboneShape::xStart, &BackboneShape::xFinish},
    {"y", &BackboneShape::yWave, &BackboneShape::yStart, &BackboneShape::yFinish},
    {"z", &BackboneShape::zWave, &BackboneShape::zStart, &BackboneShape::zFinish},
    {"twist", &BackboneShape::twistWave, &BackboneShape::twistStart, &BackboneShape::twistFinish},
    {"width", &BackboneShape::widthWave, &BackboneShape::widthStart, &BackboneShape::widthFinish},
};

/// The periods that a wave runs through from t = 0 to 1; a circle's period is a whole turn.
double PeriodsOf(WaveType type, double start, double finish, double degrees) {
    // Circle phases count double and scale with the angle: from 0 to 0.5 at 360 degrees is 2 * 0.5
    // * 360 / 360 = 1 period. The remaining types, arcs included, use the plain phase difference,
    // so 0 to 3 is 3 periods.
    switch (type) {
        case WaveType::Zero:
        case WaveType::Linear: return 0.0;
        case WaveType::CircleCos:
        case WaveType::CircleSin: return std::abs(2.0 * (finish - start) * degrees) / 360.0;
        default: return std::abs(finish - start);
    }
}

bool IsVertical(Vec3 direction) {
    return Math::Approximately(direction, Dir::up) || Math::Approximately(direction, Dir::down);
}

/// True, once, for a mark that is set and has been reached.
bool TakeMark(float& mark, bool reached) {
    // A mark at or below 0 is switched off. Overwriting a reached mark with `noExtraNode` keeps
    // the following samples, which are past it too, from adding further nodes.
    if (mark <= 0.0f || !reached) return false;
    mark = Backbone::noExtraNode;
    return true;
}

}  // namespace

void BackboneShape::DescribeFields(Fields& fields) {
    fields("xWave", xWave);
    fields("yWave", yWave);
    fields("zWave", zWave);
    fields("twistWave", twistWave);
    fields("widthWave", widthWave);
    fields("xScale", xScale);
    fields("yScale", yScale);
    fields("zScale", zScale);
    fields("twistScale", twistScale);
    fields("widthScale", widthScale);
    fields("xStart", xStart);
    fields("yStart", yStart);
    fields("zStart", zStart);
    fields("twistStart", twistStart);
    fields("widthStart", widthStart);
    fields("xFinish", xFinish);
    fields("yFinish", yFinish);
    fields("zFinish", zFinish);
    fields("twistFinish", twistFinish);
    fields("widthFinish", widthFinish);
    fields("twistInitial", twistInitial);
    fields("widthInitial", widthInitial);
    fields("arcDegrees", arcDegrees);
    fields("upLock", upLock);
}

// A true result means that `Length()` has run, so `length` is up to date for the caller. With
// unpaired axes it returns before measuring.
bool Backbone::IsValid() {
    return !CircleNotValid() && !ArcNotValid() && !Math::Approximately(Length(), 0.0f);
}

float Backbone::Length() {
    if (IsDirty()) CalculateLength();
    return length;
}

void Backbone::CalculateLength() {
    // Recorded before the early return below, so a length of 0 is remembered as well and not
    // measured on every call.
    measuredShape = static_cast<const BackboneShape&>(*this);
    length = 0.0f;
    Vec3 previous = GetPosition(0.0f);
    if (Math::Approximately(Math::Distance(previous, GetPosition(0.33f)), 0.0f)) {
        Log::Info("Backbone->CalculateLength: length = 0");
        return;
    }
    for (float t = tPrecision; t <= 1.0f; t += tPrecision) {
        const Vec3 position = GetPosition(t);
        length += Math::Distance(previous, position);
        previous = position;
    }
}

// Checks twice: first against the samples of the length measurement, then against the
// cross-sections. The second check needs `Length()`, which means something only once the first has
// passed.
std::optional<std::string> Backbone::UnshownWave(float maxSegmentLength) {
    // With four samples to a period, 10 samples show at most 2.5 periods.
    const auto mostPeriods = [](double samples) { return samples / samplesPerPeriod; };
    const auto periodsOf = [this](const WaveFields& wave) {
        return PeriodsOf(this->*wave.type, this->*wave.start, this->*wave.finish, arcDegrees);
    };
    const auto describe = [&](const WaveFields& wave, std::string_view samples, double count) {
        return fmt::format(
            "the {0}Wave runs {1:g} periods from {0}Start to {0}Finish, but {2:.0f} {3} show at "
            "most {4:g}",
            wave.axis, periodsOf(wave), count, samples, mostPeriods(count));
    };
    // The length itself is measured by sampling: a wave beyond it makes the length nonsense.
    const double measures = 1.0 / tPrecision;
    for (const WaveFields& wave : waveFields) {
        // Written as a negated `<=` so that a NaN phase is reported too; a plain `>` would let it
        // through.
        if (!(periodsOf(wave) <= mostPeriods(measures)))
            return describe(wave, "steps of its measure", measures);
    }
    if (!(maxSegmentLength > 0.0f)) return std::nullopt;
    // A length of 10 with segments of at most 4 gives ceil(2.5) = 3 cross-sections, hence at most
    // 0.75 periods. The lower bound of 1 covers a backbone without length.
    const double crossSections = std::max(1.0, std::ceil(static_cast<double>(Length()) / maxSegmentLength));
    for (const WaveFields& wave : waveFields) {
        if (!(periodsOf(wave) <= mostPeriods(crossSections)))
            return describe(wave, "cross-sections", crossSections);
    }
    return std::nullopt;
}

std::vector<BackboneNode> Backbone::GetNodes(float maxSegmentLength, float additionalStartNodeDistance,
                                             float additionalEndNodeDistance) {
    // The negated test also turns away NaN.
    if (!(maxSegmentLength > 0.0f)) throw DataError("the length resolution must be above 0");
    if (!IsValid()) return {};
    // Rounding up keeps the segments within the maximum: length 10 and maximum 4 give 3 segments
    // of about 3.33.
    return Split(Math::CeilToInt(length / maxSegmentLength), additionalStartNodeDistance,
                 additionalEndNodeDistance);
}

std::vector<BackboneNode> Backbone::Split(int segmentCount, float additionalStartNodeDistance,
                                          float additionalEndNodeDistance) {
    // A count of 0 or less is taken as one segment, which avoids dividing by zero.
    const float segment = Length() / static_cast<float>(std::max(segmentCount, 1));
    float startMark = additionalStartNodeDistance;
    float endMark = additionalEndNodeDistance;
    // Marks that would pass the middle are both moved onto it: with length 6 and marks 4 and 2, 6
    // < 8 puts both at 3. A mark that is off stays off.
    if (length < 2.0f * std::max(startMark, endMark)) {
        if (startMark > 0.0f) startMark = length * 0.5f;
        if (endMark > 0.0f) endMark = length * 0.5f;
    }

    Quat untwisted;
    std::vector<BackboneNode> nodes{GetNode(0.0f, 0.0f, untwisted)};
    Vec3 previous = GetPosition(0.0f);
    float distance = 0.0f;
    float carry = 0.0f;
    for (float t = tPrecision; t < 1.0f; t += tPrecision) {
        const Vec3 position = GetPosition(t);
        const float step = Math::Distance(previous, position);
        previous = position;
        distance += step;
        carry += step;
        const bool atBoundary = carry >= segment;
        // Keeps the overshoot instead of starting from 0, so errors do not add up: with segments
        // of 1, a carry of 1.02 leaves 0.02 for the next one.
        if (atBoundary) carry -= segment;
        const bool atStartMark = TakeMark(startMark, carry >= startMark);
        // Counts what is left: with length 10 and a mark of 2, the first sample at distance 8 or
        // more takes it.
        const bool atEndMark = TakeMark(endMark, length - distance <= endMark);
        // One sample adds one node, even when a boundary and a mark fall on it together.
        if (atBoundary || atStartMark || atEndMark) nodes.push_back(GetNode(t, distance, untwisted));
    }
    // The loop stops short of t = 1, so the last node is added here with the exact end and full
    // length, free of the rounding in the summed steps.
    nodes.push_back(GetNode(1.0f, length, untwisted));
    return nodes;
}

Vec3 Backbone::GetPosition(float t) const {
    return Sample(Wave::GetValue, t);
}

Vec3 Backbone::GetForward(float t) const {
    const Vec3 forward = Math::Normalized(Sample(Wave::GetDerivative, t));
    // A slope of zero has no direction; the fallback still gives the rotations a forward to look
    // along.
    if (forward != Vec3(0.0f)) return forward;
    Log::Info("Backbone: No forward found for t={}. Will return Vector3.forward", t);
    return Dir::forward;
}

Vec3 Backbone::GetNearestNonVerticalForward(float t) const {
    // Searches backward when ten steps fit before `t` and forward otherwise, so it does not sample
    // below 0. If all ten tries are vertical, the last one is returned as it is.
    const float step = t > verticalSearchSteps * tPrecision ? -tPrecision : tPrecision;
    Vec3 forward = GetForward(t);
    for (int i = 1; i <= verticalSearchSteps && IsVertical(forward); ++i) {
        forward = GetForward(t + static_cast<float>(i) * step);
    }
    return forward;
}

BackboneNode Backbone::GetNode(float t, float distanceTo0, Quat& previousUntwistedRotation) {
    // Twist and width are read at the covered share: distance 2 of length 8 reads the waves at
    // 0.25. The call also refreshes `length` for the lines below.
    const float along = Length() > 0.0f ? distanceTo0 / length : 0.0f;
    const float twist =
        twistInitial + Wave::GetValue(along, twistWave, twistStart, twistFinish, arcDegrees) * twistScale;
    const float width =
        widthInitial + Wave::GetValue(along, widthWave, widthStart, widthFinish, arcDegrees) * widthScale;

    const Vec3 forward = GetForward(t);
    // When locked, up comes from the closest forward that is not vertical, because looking
    // straight up or down along the world's up leaves the roll undefined. Otherwise the last
    // node's up is carried on.
    const Vec3 up =
        (upLock ? Math::LookRotation(GetNearestNonVerticalForward(t)) : previousUntwistedRotation) * Dir::up;
    // Stored without the twist, which is an absolute angle at each node; storing the twisted frame
    // would add it again at the next one.
    previousUntwistedRotation = Math::LookRotation(forward, upLock ? Dir::up : up);
    const OrientedPoint pose{GetPosition(t), BackboneNode::CalculateRotation(forward, twist, up)};
    return {pose, t, distanceTo0, length - distanceTo0, width};
}

// Positions and slopes share this body: a scale multiplies a wave and its derivative alike.
Vec3 Backbone::Sample(WaveFunction function, float t) const {
    return {function(t, xWave, xStart, xFinish, arcDegrees) * xScale,
            function(t, yWave, yStart, yFinish, arcDegrees) * yScale,
            function(t, zWave, zStart, zFinish, arcDegrees) * zScale};
}

}  // namespace Brimo
