// Keeps what the program holds of the machine's memory close to what it uses. The allocator would otherwise keep the
// pages of what was freed, and the program would go on holding what it held at its busiest: a window, a scene or a
// match's world that was let go, and the pictures that were decoded and uploaded.
#pragma once

#include "engine/scene/engine.h"

#include <cstddef>

namespace Vyperon {

class IdleMemoryReturn final : public EngineService {
public:
    // Blocks from this size up get pages of their own, which go back to the system as soon as they are freed. Pictures
    // and buffers are of this size; there are a few of them a second at the most.
    static constexpr std::size_t kOwnPagesBytes = std::size_t{256} << 10;
    // Freed and not used again since the last look.
    static constexpr std::size_t kIdleBytes = std::size_t{16} << 20;
    static constexpr double kLookSeconds = 1;

    IdleMemoryReturn();

    void OnFrameEnd() override;

private:
    double nextLook_ = 0;
    // The least free in the heap since memory was last given back.
    std::size_t leastFree_ = 0;
};

} // namespace Vyperon
