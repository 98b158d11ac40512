#include "engine/render/asset_cache.h"

namespace Vyperon::AssetCache {
namespace {

std::vector<std::function<std::size_t()>>& Kinds() {
    static std::vector<std::function<std::size_t()>> kinds;
    return kinds;
}

} // namespace

void AddKind(std::function<std::size_t()> forgetUnused) {
    Kinds().push_back(std::move(forgetUnused));
}

std::size_t UnloadUnused() {
    // A material holds its shader and textures, so forgetting it can leave them unused in turn.
    std::size_t total = 0;
    for (std::size_t pass = 1; pass != 0; total += pass) {
        pass = 0;
        for (const auto& forgetUnused : Kinds())
            pass += forgetUnused();
    }
    return total;
}

} // namespace Vyperon::AssetCache
