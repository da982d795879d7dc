#pragma once

#include "content/sound/Score.h"

namespace Brimo::Synth {

extern const Score menuMusic;
/// In the order of the environments. All five scales hold A, B, D and E, the notes of a level's jingles.
extern const std::array<Score, 5> arenaMusic;

}  // namespace Brimo::Synth
