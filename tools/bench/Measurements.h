#pragma once

#include <span>

#include "engine/core/Json.h"

/// Each gives an object of named figures, and is taken in processes of its own. `seconds` limits a run.
namespace Brimo::Bench {

/// Plays the levels one after the other, drawing only some frames: which is the heaviest to draw, which the
/// slowest to simulate, which the largest, and the peak of memory.
Json::Value MeasureTour(std::span<const int> levelIDs, double seconds);
/// A run with every frame drawn and waited for.
Json::Value MeasureFrames(int levelID, double seconds);
Json::Value MeasureSimulation(const char* key, int levelID, double seconds);
/// Entering a level after level 2, so with its arena's sky and music; and as the first of all, which also
/// compiles the shaders.
Json::Value MeasureLoading(int levelID);
/// The same stretch of a generated level, and of one ten times as long.
Json::Value MeasureLongLevel(double seconds);
/// Launches the game's program: the time to the map, and the cores that the idle map keeps busy.
Json::Value MeasureLaunch(int launches, double idleSeconds);
Json::Value MeasureBackground(double seconds);
/// Reading a leaderboard reply of that many rows, as a server that holds nothing back may send; and the
/// longest frame that hands on a large reply of some shapes, through the game's map.
Json::Value MeasureReply(int rows);

}  // namespace Brimo::Bench
