#include "engine/audio/AudioClip.h"

#include "engine/core/DataError.h"
#include "engine/core/Fields.h"

namespace Brimo {

void AudioClip::DescribeFields(Fields& fields) {
    fields("frequency", frequency);
    fields("channels", channels);
    fields("samples", samples);
}

void AudioClip::OnFieldsLoaded() {
    if (frequency <= 0 || channels < 1 || channels > 2)
        throw DataError("a sound needs a positive sample rate and one or two channels");
}

}  // namespace Brimo
