#pragma once

namespace ridgerun {

/// Has the allocator give large blocks back to the system as soon as they are freed. Left alone, it raises
/// that threshold as it goes, and then keeps the room of every mesh and picture for good.
void returnLargeBlocksAtOnce();

/// Gives back the free pages between small blocks. It takes a millisecond or two.
void returnFreePages();

}  // namespace ridgerun
