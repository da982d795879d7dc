#pragma once

#include <memory>

namespace Brimo {

/// Where the renderer keeps its own form of an asset, made when the asset is first drawn. A copy of the
/// asset starts without one.
class GpuCopy {
public:
    struct Data {
        virtual ~Data() = default;
    };

    GpuCopy() = default;
    GpuCopy(const GpuCopy&) {}
    GpuCopy& operator=(const GpuCopy&) {
        data.reset();
        return *this;
    }

    std::unique_ptr<Data> data;
};

}  // namespace Brimo
