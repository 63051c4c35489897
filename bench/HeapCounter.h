#pragma once

namespace bench {

// The heap as seen through operator new and delete in the benchmark program. Bytes are the
// allocator's usable sizes, so they include its rounding but not its block headers.
struct HeapUse {
  long long bytes = 0;        // live now
  long long blocks = 0;       // live now
  long long allocations = 0;  // made since the program started
};

HeapUse CurrentHeap();

}  // namespace bench
