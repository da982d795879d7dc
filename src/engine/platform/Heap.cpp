#include "engine/platform/Heap.h"

#include <malloc.h>

namespace Brimo::Heap {
namespace {
/// Bytes. Pictures, sounds and large meshes lie above it; below it are the blocks that come and go in every
/// frame, which would cost a fresh mapping each time.
constexpr int largeBlock = 1 << 20;
}  // namespace

void KeepLargeBlocksApart() {
    mallopt(M_MMAP_THRESHOLD, largeBlock);
}

void GiveBackFreePages() {
    malloc_trim(0);
}

}  // namespace Brimo::Heap
