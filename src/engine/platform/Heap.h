#pragma once

namespace Brimo::Heap {

/// Gives the system the pages that freed blocks leave inside the heap, which the allocator would otherwise
/// keep for later. It walks the whole heap, so it belongs where the game has just let go of much at once,
/// such as after loading, and never in a frame of play.
void GiveBackFreePages();

/// Lets every thread allocate from the one heap, rather than each thread that allocates from a heap of its
/// own that keeps its free pages apart. The rasteriser's and the mixer's threads allocate little, so they
/// seldom wait for it. Call it before those threads start.
void ShareOneHeap();

}  // namespace Brimo::Heap
