#pragma once

namespace Brimo::Heap {

/// Makes every large block a mapping of its own, which goes back to the system as soon as it is freed.
/// Without this, the allocator learns from the first large blocks freed to put later ones among the small,
/// where what they leave behind cannot be given back: memory then grows with each arena visited.
void KeepLargeBlocksApart();
/// Gives the system the pages that freed blocks leave inside the heap. It walks the whole heap, so it belongs
/// where the game lets go of much at once.
void GiveBackFreePages();

}  // namespace Brimo::Heap
