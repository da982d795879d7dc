#pragma once

namespace Brimo {

/// Music through each of the two filters, the sine tone, and the graph of the stored acceleration samples.
void BuildAudioScene();

}  // namespace Brimo
