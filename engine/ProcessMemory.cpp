#include "engine/ProcessMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void ProcessMemory::ReturnBigBlocks() {
#if defined(__GLIBC__)
    // Setting the limit also stops the library from moving it.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnMappingBytes));
#endif
}

}  // namespace engine
