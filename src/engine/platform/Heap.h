#pragma once

namespace Brimo::Heap {

/// Gives the system the pages that freed blocks leave inside the heap, which the allocator would otherwise
/// keep for later. It walks the whole heap, so it belongs where the game has just let go of much at once,
/// such as after loading, and never in a frame of play.
void GiveBackFreePages();

}  // namespace Brimo::Heap
