#pragma once

namespace Brimo {

/// A record that keeps itself in the preferences.
class IStorable {
public:
    virtual ~IStorable() = default;

    /// Writes the record if it has changed. It reaches the disk with the next flush.
    virtual void Save() = 0;
    virtual void Load() = 0;
};

}  // namespace Brimo
