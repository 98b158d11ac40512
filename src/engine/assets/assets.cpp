/*
 * Keeps one process-wide index of the files that the mounted sources offer, and answers look-ups
 * and reads from it. Mounting lists a source once and enters its paths over those of earlier
 * sources. Names lead to a path, and the path leads to the source that reads it. Each access goes
 * through WithIndex, which holds the lock for the whole piece of work.
 */
#include "engine/assets/assets.h"

#include "engine/core/files.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

namespace Vyperon {
namespace {

class Folder final : public AssetSource {
public:
    explicit Folder(std::filesystem::path root) : root_(std::move(root)) {}

    std::vector<std::string> Paths() const override {
        std::vector<std::string> paths;
        std::error_code absent;
        // With the error code, a folder that cannot be opened lists nothing instead of throwing.
        // The generic form of the paths has forward slashes, which the index splits on.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root_, absent))
            if (entry.is_regular_file())
                paths.push_back(entry.path().lexically_relative(root_).generic_string());
        return paths;
    }

    std::string Read(const std::string& path) const override {
        if (auto bytes = ReadFile(root_ / path))
            return std::move(*bytes);
        throw AssetError("cannot read " + (root_ / path).string());
    }

private:
    std::filesystem::path root_;
};

struct Index {
    template <class T>
    using ByText = std::map<std::string, T, std::less<>>;
    struct Mounted {
        std::shared_ptr<AssetSource> source;
        std::vector<std::string> paths;
    };

    // The shipped folder goes in first, so whatever is mounted later overrides it.
    Index() { Mount(FolderAssets(InstallDirectory() / "assets")); }

    void Mount(const std::shared_ptr<AssetSource>& source) {
        Enter(mounted.emplace_back(Mounted{source, source->Paths()}));
    }

    void Enter(const Mounted& entry) {
        for (const std::string& path : entry.paths) {
            sourceByPath[path] = entry.source;
            // "art/icons/Diamond.png" goes under "art" and "Diamond". Folders in between and the
            // extension are dropped, so two files of one kind with the same stem compete and the
            // last one entered wins.
            pathByKindAndName[path.substr(0, path.find('/'))][std::filesystem::path(path).stem()] = path;
        }
    }

    std::mutex mutex;
    std::vector<Mounted> mounted;
    ByText<std::shared_ptr<AssetSource>> sourceByPath;
    ByText<ByText<std::string>> pathByKindAndName;
};

Index& TheIndex() {
    static Index index;
    return index;
}

// The mutex is not recursive: work must not call the functions of Assets, or the thread would
// block on itself. The result is returned by value, so no reference into the index outlives the
// lock.
template <class Work>
auto WithIndex(Work work) {
    Index& index = TheIndex();
    const std::scoped_lock lock(index.mutex);
    return work(index);
}

} // namespace

std::shared_ptr<AssetSource> FolderAssets(std::filesystem::path folder) {
    return std::make_shared<Folder>(std::move(folder));
}

namespace Assets {

void Mount(std::shared_ptr<AssetSource> source) {
    WithIndex([&](Index& index) { index.Mount(source); });
}

void Unmount(const std::shared_ptr<AssetSource>& source) {
    WithIndex([&](Index& index) {
        std::erase_if(index.mounted, [&](const Index::Mounted& entry) { return entry.source == source; });
        index.sourceByPath.clear();
        index.pathByKindAndName.clear();
        // Entering the remaining sources again in mount order brings back files that the removed
        // one had hidden.
        for (const Index::Mounted& entry : index.mounted)
            index.Enter(entry);
    });
}

std::optional<std::string> Find(std::string_view kind, std::string_view name) {
    return WithIndex([&](Index& index) {
        const auto& paths = index.pathByKindAndName[std::string(kind)];
        const auto found = paths.find(name);
        return found == paths.end() ? std::nullopt : std::optional(found->second);
    });
}

std::string Require(std::string_view kind, std::string_view name) {
    if (auto path = Find(kind, name))
        return std::move(*path);
    throw AssetError(fmt::format("no asset \"{}\" among the {}", name, kind));
}

std::vector<std::string> Names(std::string_view kind) {
    return WithIndex([&](Index& index) {
        std::vector<std::string> names;
        for (const auto& [name, path] : index.pathByKindAndName[std::string(kind)])
            names.push_back(name);
        return names;
    });
}

std::string Read(std::string_view path) {
    return WithIndex([&](Index& index) {
        const auto found = index.sourceByPath.find(path);
        // Only indexed paths are read; a path that no source listed fails here without touching
        // the disk.
        if (found == index.sourceByPath.end())
            throw AssetError(fmt::format("no asset at {}", path));
        return found->second->Read(found->first);
    });
}

std::string Read(std::string_view kind, std::string_view name) {
    // Require has released the lock by the time Read takes it again.
    return Read(Require(kind, name));
}

} // namespace Assets
} // namespace Vyperon
