/*
 * Holds the pieces of music as constant data; no sound is made until Score::Render reads one. Each
 * theme sets eight chords, one for each bar, against a tune of eight bars with eight steps in
 * each, while figures and beats are one bar long and are repeated. The compiler does not check the
 * text: a note line whose steps do not fill its bars throws only when the piece is rendered.
 * Designated initialisers must follow the order of the fields in Score, and a field left out takes
 * its default, as the drum level of 1 does in the first and last arena pieces.
 */
#include "content/sound/Music.h"

namespace Brimo::Synth {
namespace {

// Each scale lists the semitones of its seven degrees above the key, starting at 0 and rising
// within one octave. Higher degrees reuse the list twelve semitones up, so degree 8 is entry 0
// again and degree 10 is entry 2. In C, with key 60, degree 3 is 64 and degree 10 is 76. The
// deduced size has to stay seven to match the field in Score.
constexpr std::array major{0, 2, 4, 5, 7, 9, 11};
// The third, sixth and seventh entries are a semitone lower than in major. On key 57 that gives A,
// B, C, D, E, F and G.
constexpr std::array minor{0, 2, 3, 5, 7, 8, 10};
// Differs from minor in the sixth entry alone, 9 for 8. On key 62 that makes the sixth degree 71,
// a B, where minor would have 70.
constexpr std::array dorian{0, 2, 3, 5, 7, 9, 10};
// Differs from major in the fourth entry alone, 6 for 5, so on key 62 the fourth degree is 68
// rather than 67.
constexpr std::array lydian{0, 2, 4, 6, 7, 9, 11};
// The step from 1 to 4 is three semitones wide. On key 64 the entries 0, 5, 7 and 10 give 64, 69,
// 71 and 74, which are the E, A, B and D that the jingles count on; check them again when a key or
// a scale changes.
constexpr std::array phrygianDominant{0, 1, 4, 5, 7, 8, 10};

/// Sunny and springy, in C.
constexpr Score artificialIsland{
    .beatsPerMinute = 112,
    .key = 60,
    .scale = major,
    .verse = {{1, 5, 6, 4, 1, 5, 4, 5},
              "3 . 5 8 . 5 6 5 | 2 . 5 7 . 5 6 7 | 8 . 6 3 . 6 8 9 | 8 - 6 4 - . . . | "
              "3 . 5 8 . 5 8 10 | 9 . 7 5 . 7 9 7 | 8 . 6 4 . 6 8 6 | 5 - - - . . . ."},
    .bridge = {{2, 3, 4, 1, 2, 3, 4, 5},
               "9 - - 6 - - 4 6 | 7 - - 5 - - 3 5 | 6 - - 8 - - 11 10 | 10 - - 8 - - . . | "
               "9 - - 6 - - 9 10 | 12 - - 10 - - 7 . | 11 - 10 8 - 6 8 - | 9 - - - 7 - . ."},
    .lead = Marimba,
    .secondLead = Flute,
    .arpeggio = {Lute, "1 . 5 8 . . 5 . 10 . 5 8 . . 5 ."},
    .bass = {Bass, "1 - - . . . 1 - . . 5 - 8 - 5 ."},
    .low = {Kick, "x.....o.x......."},
    .backbeat = {Rim, "...o..x....o..x."},
    .high = {Shaker, "o.xoo.xoo.xoo.xo"}};

/// Long lines over a steady pulse, in A minor.
constexpr Score newStation{
    .beatsPerMinute = 120,
    .key = 57,
    .scale = minor,
    .verse = {{1, 6, 3, 7, 1, 6, 4, 5},
              "5 - - - 8 - 7 8 | 10 - - - 8 - - . | 7 - - - 10 - 9 10 | 9 - - - 7 - - . | "
              "5 - - - 8 - 9 10 | 13 - - 12 10 - 8 - | 11 - - 10 8 - 6 - | 7 - - - 5 - - ."},
    .bridge = {{6, 7, 1, 3, 6, 7, 4, 5},
               "8 - 10 - 8 - 6 - | 9 - 11 - 9 - 7 - | 10 - - - 12 - - - | 12 - 10 - 7 - - . | "
               "8 - 10 - 13 - 12 10 | 11 - - - 9 - 7 - | 8 - - - 11 - 10 8 | 9 - - - - - . ."},
    .lead = Flute,
    .secondLead = ElectricPiano,
    .arpeggio = {Blip, "1 5 8 10 12 10 8 5 1 5 8 12 10 8 5 8"},
    .bass = {Bass, "1 . 1 - . . 1 - . . 1 - . 1 8 ."},
    .low = {Kick, "x...x...x...x..."},
    .backbeat = {Snare, "....x.......x..."},
    .high = {HiHat, "..x...x...x..ox."},
    .drumLevel = 0.85f,
    .hallDecay = 2.6f};

/// Glassy and wide, on D with a raised fourth.
constexpr Score arcticStation{
    .beatsPerMinute = 104,
    .key = 62,
    .scale = lydian,
    .verse = {{1, 2, 1, 2, 6, 3, 5, 2},
              "5 - - 8 - - 10 - | 9 - - 6 - - 4 - | 5 - - 8 - - 12 - | 11 - - 9 - - . . | "
              "10 - - 8 - - 6 - | 7 - - 10 - - 5 - | 7 - - 9 - - 12 - | 11 - 9 - 6 - - ."},
    .bridge = {{6, 5, 1, 2, 6, 3, 5, 2},
               "6 8 10 - - - 9 8 | 9 - - - 7 - 5 - | 5 8 10 - - - 12 10 | 11 - - - 9 - - . | "
               "8 10 13 - - - 12 10 | 12 - - - 10 - 7 - | 9 - - 7 5 - 7 - | 6 - - - - - . ."},
    .lead = Bell,
    .secondLead = ElectricPiano,
    .arpeggio = {Marimba, "8 5 10 5 12 5 10 5"},
    .bass = {Bass, "1 - - 1 - - 5 -"},
    .low = {Kick, "x.....x...o....."},
    .backbeat = {Rim, "....x.......x..o"},
    .high = {HiHat, "x.o.x.oox.o.x.oo"},
    .drumLevel = 0.75f,
    .hallDecay = 3.0f};

/// Plucked strings and hand drums, on E with a flat second.
constexpr Score desertCity{
    .beatsPerMinute = 108,
    .key = 64,
    .scale = phrygianDominant,
    .verse = {{1, 1, 2, 1, 4, 7, 2, 1},
              "5 - 4 3 5 - 6 5 | 8 - - 7 5 - - . | 6 - 5 4 6 - 4 2 | 3 - 2 3 1 - - . | "
              "4 - 6 - 8 - 9 8 | 7 - 9 - 7 6 4 - | 6 - 5 4 2 - 4 2 | 1 - - - - - . ."},
    .bridge = {{4, 4, 7, 1, 4, 2, 7, 1},
               "8 - - 9 11 - 9 8 | 6 - 8 - 4 - - . | 7 - - 8 9 - 11 9 | 10 - 9 10 8 - - . | "
               "11 - - 10 11 - 8 - | 9 - - 8 6 - 4 - | 7 - 6 5 4 - 2 - | 3 - - - 5 - . ."},
    .lead = Lute,
    .secondLead = Flute,
    .arpeggio = {Lute, "1 . 5 5 8 . 5 . 1 . 5 5 3 . 5 ."},
    .bass = {Bass, "1 - . 5 1 - . 5"},
    .low = {Kick, "x.......x.o....."},
    .backbeat = {HandDrum, "..x..ox....ox.oo"},
    .high = {Shaker, "x.oox.o.x.oox.o."},
    .drumLevel = 1.1f,
    .hallDecay = 1.6f};

/// The last push: a driving march on D, minor with a major sixth.
constexpr Score marsColony{
    .beatsPerMinute = 126,
    .key = 62,
    .scale = dorian,
    .verse = {{1, 3, 7, 4, 1, 3, 4, 5},
              "1 - - 5 - - 8 - | 7 - - 5 - - 3 5 | 7 - - 4 - - 9 7 | 8 - - 6 - - . . | "
              "5 - - 8 - - 10 - | 12 - - 10 - - 7 - | 11 - - 8 - - 6 8 | 9 - - - 7 - 5 -"},
    .bridge = {{3, 4, 1, 7, 3, 4, 5, 7},
               "10 - 10 9 10 - 12 - | 11 - - - 8 - - . | 8 - 8 7 8 - 10 - | 9 - - - 7 - - . | "
               "10 - 10 9 10 - 12 - | 13 - - 12 11 - 8 - | 12 - - - 9 - 7 9 | 11 - - - 9 - . ."},
    .lead = Horn,
    .secondLead = Bell,
    .arpeggio = {Blip, "8 5 1 8 5 1 10 5 8 5 1 8 5 1 12 10"},
    .bass = {Bass, "1 - 1 1 1 - 1 1 1 - 1 1 8 - 5 -"},
    .low = {Kick, "x...x...x...x.o."},
    .backbeat = {Snare, "....x..o....x..."},
    .high = {HiHat, "o.x.o.x.o.x.ooxo"},
    .hallDecay = 2.0f};

}  // namespace

/// Unhurried, in G.
const Score menuMusic{.beatsPerMinute = 96,
                      .key = 67,
                      .scale = major,
                      .hasSevenths = true,
                      .verse = {{1, 6, 2, 5, 3, 6, 4, 5},
                                "3 - 5 - 7 - - 5 | 8 - - 6 5 - - . | 4 - 6 - 8 - - 6 | 7 - - 6 5 - - . | "
                                "5 - 7 - 9 - - 7 | 10 - - 9 8 - 6 - | 6 - 8 - 10 - 8 6 | 7 - - - 5 - - ."},
                      .bridge = {{4, 3, 2, 1, 4, 3, 2, 5},
                                 "10 - - 8 6 - 8 - | 9 - - 7 5 - - . | 8 - - 6 4 - 6 - | 7 - - 5 3 - - . | "
                                 "3 - 6 - 8 - 10 - | 9 - - 10 9 - 7 - | 8 - - 6 4 - 6 - | 5 - - - - - . ."},
                      .lead = ElectricPiano,
                      .secondLead = Bell,
                      .arpeggio = {ElectricPiano, "1 5 7 10 - 7 5 -"},
                      .bass = {Bass, "1 - - . . 1 5 -"},
                      .low = {Kick, "x.........o....."},
                      .backbeat = {Rim, "....x.......x..."},
                      .high = {Shaker, "o.x.o.x.o.x.o.xo"},
                      .drumLevel = 0.55f,
                      .hallDecay = 2.2f};

// The position is the index by which a piece is picked, so a reordering changes which piece goes
// with which environment. The entries are copies of the constants above, but their text still
// points at string literals, which live as long as the program. The extern declaration in the
// header gives this constant and the menu's piece external linkage, which a const at namespace
// scope would otherwise lack.
const std::array<Score, 5> arenaMusic{artificialIsland, newStation, arcticStation, desertCity, marsColony};

}  // namespace Brimo::Synth
