#pragma once

#include "content/sound/Synth.h"

namespace Brimo::Synth {

/// Plays one note, held for `seconds`. Its release comes on top, and a struck one rings as long as it will.
using Instrument = Signal (*)(float frequency, float seconds);

Signal Marimba(float frequency, float seconds);
Signal Bell(float frequency, float seconds);
Signal ElectricPiano(float frequency, float seconds);
Signal Lute(float frequency, float seconds);
/// A short, hollow synthesiser note.
Signal Blip(float frequency, float seconds);
Signal Flute(float frequency, float seconds);
Signal Horn(float frequency, float seconds);
/// Slow, soft strings.
Signal Pad(float frequency, float seconds);
Signal Bass(float frequency, float seconds);

using Drum = Signal (*)();

Signal Kick();
Signal Snare();
Signal Rim();
Signal HandDrum();
Signal HiHat();
Signal Shaker();

}  // namespace Brimo::Synth
