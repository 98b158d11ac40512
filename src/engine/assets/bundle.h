// A downloaded set of assets: a zip file that holds data only.
#pragma once

#include "engine/assets/assets.h"

#include <map>

namespace Vyperon {

class AssetBundle final : public AssetSource {
public:
    static constexpr std::size_t kMaxFileBytes = 64 << 20;
    static constexpr std::size_t kMaxUnpackedBytes = 128 << 20;
    static constexpr std::size_t kMaxEntries = 10'000;

    // Unpacks into memory. Throws AssetError for a file that is damaged, too large or holds anything but data.
    explicit AssetBundle(std::string_view zipBytes);

    std::vector<std::string> Paths() const override;
    std::string Read(const std::string& path) const override;
    bool Has(const std::string& path) const { return files_.contains(path); }

private:
    std::map<std::string, std::string> files_;
};

} // namespace Vyperon
