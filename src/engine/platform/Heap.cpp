/*
 * Adjusts glibc's allocator: trimming free memory and limiting its arenas.
 */
#include "engine/platform/Heap.h"

#include <malloc.h>

namespace Brimo::Heap {

void GiveBackFreePages() {
    malloc_trim(0);
}

void ShareOneHeap() {
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace Brimo::Heap
