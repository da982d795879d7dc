#include "engine/platform/Heap.h"

#include <malloc.h>

namespace Brimo::Heap {

void GiveBackFreePages() {
    malloc_trim(0);
}

}  // namespace Brimo::Heap
