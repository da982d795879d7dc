#pragma once

#include <vector>

#include "ui/items/UIItem.h"

namespace Brimo {

class Image;
class StarsDisplay;
class Text;

/// Shows how a run is doing against the clock. Times are milliseconds.
class GameTimeDisplay : public UIItem {
public:
    virtual void SetTime(int newTime) { time = newTime; }
    /// The level's star times, ascending.
    void SetTimeIntervals(std::vector<int> intervals) { timeIntervals = std::move(intervals); }

protected:
    int time = 0;
    std::vector<int> timeIntervals;
};

/// The run time, the stars that are still within reach, and a marker for each key.
class GameStatsDisplay : public GameTimeDisplay {
public:
    Ref<Text> timeField;
    Ref<StarsDisplay> starDisplay;
    /// Its children are the markers. Keys beyond the last of them go without.
    Ref<GameObject> collectCheckpoints;

    void SetTime(int newTime) override;
    void SetupCheckpointsDisplay(const std::vector<bool>& checkpointsState);
    void SetRunCheckpointsState(const std::vector<bool>& checkpointsState);

    /// How far a star is dimmed, 0..1, that long before it is lost. It blinks four times at the end.
    static float StarHiddenAmount(float secondsLeft);

private:
    void UpdateStars();

    std::vector<Ref<Image>> checkpointsImages;
};

}  // namespace Brimo
