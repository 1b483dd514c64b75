#include "engine/base/Memory.h"

#include <cstdlib> // Says whether this is the GNU C library.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void keepLargeBlocksApart() {
#if defined(__GLIBC__)
    // The library's own starting value: setting it only keeps it from rising.
    constexpr int largeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
}

} // namespace engine
