#include "engine/device/idle_memory.h"

#include "engine/device/device.h"

#include <malloc.h>

namespace Vyperon {

namespace {

std::size_t FreeHeapBytes() {
    return mallinfo2().fordblks;
}

} // namespace

IdleMemoryReturn::IdleMemoryReturn() {
    // A fixed threshold also stops the allocator from raising it after each large block freed, up to 32 MB, which
    // would bring the pictures back into the heap, where each leaves a hole.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnPagesBytes));
}

void IdleMemoryReturn::OnFrameEnd() {
    if (Time::RealNow() < nextLook_)
        return;
    nextLook_ = Time::RealNow() + kLookSeconds;
    // What was free at the least is either given back already or in use again; what was freed since is held.
    const std::size_t free = FreeHeapBytes();
    leastFree_ = std::min(leastFree_, free);
    if (free - leastFree_ < kIdleBytes)
        return;
    Device::Current().ReclaimMemory();
    leastFree_ = FreeHeapBytes();
}

} // namespace Vyperon
