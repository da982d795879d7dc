#pragma once

#include <array>
#include <string_view>

#include "content/sound/Instruments.h"

namespace Brimo::Synth {

/// A piece of music in four-four time, which loops. It has four sections of eight bars: the verse's chords
/// without a tune, the verse, the bridge, and the verse again with its tune doubled.
///
/// Notes are written as degrees of the scale, 1 for the lowest and 8 for its octave, with "-" to hold the
/// last note, "." for a rest and "|" between bars.
struct Score {
    static constexpr int sectionCount = 4;
    static constexpr int barsInSection = 8;

    struct Theme {
        std::array<int, barsInSection> chords;  ///< The degree that each bar's chord stands on.
        std::string_view tune;                  ///< In eighths.
    };

    /// One bar, repeated on every chord: here 1 is the chord's root, 3 its third and 5 its fifth.
    struct Figure {
        Instrument instrument;
        std::string_view notes;
    };

    /// One bar of sixteenths: "x" is a hit and "o" a soft one.
    struct Beat {
        Drum drum;
        std::string_view hits;
    };

    float beatsPerMinute;
    int key;                   ///< Of degree 1 in the tune.
    std::array<int, 7> scale;  ///< Semitones above it.
    /// The held chords are third, fifth and seventh rather than root, third and fifth.
    bool hasSevenths = false;
    Theme verse;
    Theme bridge;
    Instrument lead;
    Instrument secondLead;  ///< Plays the bridge, and doubles the last verse.
    Figure arpeggio;
    Figure bass;
    Beat low;
    Beat backbeat;
    Beat high;
    float drumLevel = 1.0f;
    float hallDecay = 1.8f;

    float SectionSeconds() const { return barsInSection * 4 * 60.0f / beatsPerMinute; }
    /// Mixed, and about as loud as it can be without harshness.
    Stereo Render() const;
};

}  // namespace Brimo::Synth
