// The game's data files, from the folder that ships with the program and from the bundles that are open. Files are
// found in an index by kind and name, so a name from outside never becomes a path.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vyperon {

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A set of files with paths such as "art/icons/Diamond.png".
class AssetSource {
public:
    virtual ~AssetSource() = default;
    virtual std::vector<std::string> Paths() const = 0;
    // Throws AssetError.
    virtual std::string Read(const std::string& path) const = 0;
};

std::shared_ptr<AssetSource> FolderAssets(std::filesystem::path folder);

// Needs no engine, and is safe on any thread. The shipped folder, assets/ beside bin/, is mounted from the start.
namespace Assets {

// A later source hides files of the same kind and name in earlier ones.
void Mount(std::shared_ptr<AssetSource> source);
void Unmount(const std::shared_ptr<AssetSource>& source);

// The kind is the first folder of a path and the name is the file's stem: ("art", "Diamond") finds the path above.
std::optional<std::string> Find(std::string_view kind, std::string_view name);
// The same, but throws AssetError for a missing asset.
std::string Require(std::string_view kind, std::string_view name);
// In alphabetical order.
std::vector<std::string> Names(std::string_view kind);

// Both throw AssetError.
std::string Read(std::string_view path);
std::string Read(std::string_view kind, std::string_view name);

} // namespace Assets
} // namespace Vyperon
