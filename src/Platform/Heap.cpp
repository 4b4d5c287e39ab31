// The heap's policy, set here alone and as every program made of the game starts. The heap is the C library's, on the
// pages that the system gives unasked. Large pages made a frame's own work a little faster in the bench, but the C
// library takes them only through a restart of the program, and the allocators that ask for them as they are built
// took more memory.

#include <malloc.h>

namespace {

struct HeapPolicy {
    HeapPolicy() {
        // A software renderer keeps its textures on our heap. This way a dropped one goes back to the system.
        mallopt(M_MMAP_THRESHOLD, 1 << 20);
        // Fixing the threshold above also fixes when the heap's top is given back, at a size that a panel's frame
        // allocates and frees again: each such frame would fault the same pages in anew. This is what the system
        // would have chosen for the threshold above.
        mallopt(M_TRIM_THRESHOLD, 2 << 20);
    }
} heapPolicy;

} // namespace
