#pragma once

#include <string>

namespace Brimo {

class Fields;

/// Shared data that is no part of the scene: a mesh, a material, a sound. Held by `std::shared_ptr`.
class Asset {
public:
    std::string name;
    /// Where `Resources` keeps it; empty for an asset made on the fly. A bundle stores the path of an
    /// asset that has one and the fields of any other, so whoever copies an asset clears this.
    std::string resourcePath;

    virtual ~Asset() = default;

    virtual void DescribeFields(Fields&) {}
    /// The fields were just read from a file. Throws `DataError` when they do not fit together.
    virtual void OnFieldsLoaded() {}
};

}  // namespace Brimo
