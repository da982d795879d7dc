#pragma once

#include "sound/SoundTestData.h"

/// Keeps one record of samples in the data folder.
namespace Brimo::PersistendSoundSampleSaver {

/// A failure is logged.
void SaveSoundTestData(const SoundTestData& data);
/// Empty without a file; also, with a warning, for a damaged one.
SoundTestData LoadSoundTestData();

}  // namespace Brimo::PersistendSoundSampleSaver
