#pragma once

#include "foundation/IStorable.h"

namespace Brimo {

class Fields;

/// The player's two volumes, 0..1.
class SoundStorableData : public IStorable {
public:
    float musicVolume = 1.0f;
    float soundVolume = 1.0f;
    bool someValueChanged = false;

    void markForSaving() { someValueChanged = true; }
    void Save() override;
    /// A damaged record leaves the volumes as they are.
    void Load() override;
    void DescribeFields(Fields& fields);
};

}  // namespace Brimo
