/*
 * Translates the short words of a terrain line into wave settings of a backbone. The words are
 * bound as optional fields, filled by the caller's read, and then applied together once clashes
 * are refused. A word that is absent leaves its own setting as it was.
 */
#include "level/files/TerrainShorthand.h"

#include "engine/core/DataError.h"
#include "level/items/LevelTerrain.h"

namespace Brimo {
namespace {

// A wave's finish, in periods.
constexpr float toSteepest = 0.25f;
constexpr float toTop = 0.5f;
constexpr float upAndBack = 1.0f;

constexpr float flatRezolution = 4.0f;
constexpr float curvedRezolution = 0.5f;
constexpr float twistedQuadWidth = 2.0f;

void Require(bool condition, const char* reason) {
    if (!condition) throw DataError(reason);
}

}  // namespace

void TerrainShorthand::DescribeFields(Fields& fields) {
    fields("straight", straight);
    fields("turn", turn);
    fields("rise", rise);
    fields("hump", hump);
    fields("kick", kick);
    fields("shift", shift);
    fields("bank", bank);
    fields("width", width);
    fields("widthTo", widthTo);
}

void TerrainShorthand::ApplyTo(LevelTerrain& terrain) const {
    // All three words set the x or z scale, so one would overwrite another.
    Require(!turn || (!straight && !shift), "a turn takes neither straight nor shift");
    Require(rise.has_value() + hump.has_value() + kick.has_value() <= 1,
            "give only one of rise, hump and kick");
    Require(straight.value_or(1.0f) > 0.0f, "straight must be above 0");

    Backbone& backbone = terrain.backbone;
    backbone.zScale = straight.value_or(backbone.zScale);
    // Set before the turn check and widthTo, which both reckon with it.
    backbone.widthInitial = width.value_or(backbone.widthInitial);
    if (turn) {
        const float widest = std::max(backbone.widthInitial, widthTo.value_or(0.0f));
        Require(turn->y >= widest * 0.5f, "the radius of a turn must be at least half the track's width");
        backbone.xWave = WaveType::CircleCos;
        backbone.zWave = WaveType::CircleSin;
        // The scale of a circle is its diameter: a radius of 12 gives 24.
        backbone.xScale = backbone.zScale = 2.0f * turn->y;
        backbone.arcDegrees = turn->x;
    }
    if (shift) {
        backbone.xWave = WaveType::Sine;
        backbone.xScale = *shift;
    }
    const bool isSloped = rise || hump || kick;
    if (isSloped) {
        // At a quarter period the wave has gained half its scale, so a kick of 3 takes a scale of
        // 6. A rise of 3 ends at half a period and keeps 3.
        backbone.yWave = kick ? WaveType::Quad : WaveType::Sine;
        backbone.yFinish = kick ? toSteepest : (hump ? upAndBack : toTop);
        backbone.yScale = kick ? 2.0f * *kick : (hump ? *hump : *rise);
    }
    if (bank) {
        // A positive twist lifts the right edge.
        backbone.twistWave = WaveType::Sine;
        backbone.twistFinish = upAndBack;
        // A bank of 10 in a turn to the right gives -10, which lifts the left edge; in a turn to
        // the left it gives 10. Without a turn it counts as one to the right.
        backbone.twistScale = -*bank * (turn ? Math::Sign(turn->x) : 1.0f);
    }
    if (widthTo) {
        backbone.widthWave = WaveType::Sine;
        backbone.widthScale = *widthTo - backbone.widthInitial;
    }

    if (turn || shift || bank || widthTo || isSloped) {
        terrain.meshLengthRezolution = curvedRezolution;
    } else if (straight) {
        terrain.meshLengthRezolution = flatRezolution;
    }
    // A quad across the whole of a twisting track would fold along its diagonal.
    if (bank || (isSloped && (turn || shift))) {
        terrain.meshTriangulation = Triangulation::ZigZag;
        terrain.meshWidthRezolution = twistedQuadWidth;
    }
}

}  // namespace Brimo
