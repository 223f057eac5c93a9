#pragma once
// How the process hands memory back. Pictures are big and come and go with
// their screens (a background is 9 MB, the opening clip 21 MB): every block
// over kOwnMappingBytes gets a mapping of its own, so a picture let go goes
// back to the system at once. The C library would otherwise raise that limit
// to the size of the first big block freed (the clip) and keep every later
// background in its heap, where a freed one leaves a hole the process still
// counts as its own.

#include <cstddef>

namespace engine {

class ProcessMemory {
public:
    static constexpr std::size_t kOwnMappingBytes = 256 * 1024;
    // Once, before anything big is made; does nothing where the C library has
    // no such setting.
    static void ReturnBigBlocks();
};

}  // namespace engine
