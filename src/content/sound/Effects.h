#pragma once

#include "content/sound/Instruments.h"

/// Every sound but the music. One-shots peak at the same level and loops are equally loud, so that the
/// volumes of their holders alone set the balance.
namespace Brimo::Synth {

/// Notes in turn, `spacing` apart, in a small room.
Signal Jingle(Instrument instrument, const std::vector<int>& keys, float spacing);
Signal Fanfare();
Signal Click();
/// A breath of air that rises or falls in pitch.
Signal Swish(float from, float to, float seconds);
/// A fall, and a shimmer that rises out of it.
Signal Rebirth();
/// A blow on something of that pitch. `ring` is the decay of its overtones.
Signal Impact(float frequency, float ring);
Signal Spring();

/// Rumble round a pitch, with a bump at each turn.
Signal RollingLoop(float frequency, int bumpsPerSecond);
Signal ScrapingLoop();
/// A motor. The frequency is whole, so that the loop closes; the higher `darkness`, the softer it is.
Signal HumLoop(int frequency, float darkness, int throbsPerSecond);
/// Air through a turbine.
Signal WhirrLoop(int frequency);
/// Slow gusts, high above the ground.
Stereo WindLoop();

}  // namespace Brimo::Synth
