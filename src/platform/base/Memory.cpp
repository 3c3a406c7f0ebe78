/*
 * Fixes glibc's threshold for mapped blocks and trims its heap; with other C libraries both calls
 * do nothing.
 */
#include "platform/base/Memory.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ridgerun {

void returnLargeBlocksAtOnce() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void returnFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace ridgerun
