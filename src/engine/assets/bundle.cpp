/*
 * Unpacks a zip archive into memory and serves its files as an asset source. The constructor does
 * all the work: it opens the archive, checks each entry's name and size, and unpacks it. One bad
 * entry throws and no bundle comes into being. Afterwards only the unpacked copies are used, so
 * the caller's bytes may go.
 */
#include "engine/assets/bundle.h"

#include "engine/core/text.h"

#include <zip.h>

#include <algorithm>
#include <array>

namespace Vyperon {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// Shaders, layouts and brains run, so they never come from a bundle.
bool IsData(std::string_view path) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kAllowed{{{"art/", ".png"},
                                                                                     {"materials/", ".json"},
                                                                                     {"models/", ".json"},
                                                                                     {"scenes/", ".json"},
                                                                                     {"sounds/", ".ogg"},
                                                                                     {"tables/", ".json"},
                                                                                     {"templates/", ".json"}}};
    // Folder and extension must match as a pair: "art/icons/a.png" passes, "art/a.json" does not.
    // Two dots anywhere in the path refuse it, even inside a file name.
    return !Contains(path, "..") && std::ranges::any_of(kAllowed, [path](const auto& allowed) {
        return path.starts_with(allowed.first) && path.ends_with(allowed.second);
    });
}

Archive Open(std::string_view bytes) {
    // The library reads the bytes in place and does not free them, so they must outlive the
    // archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source && !bytes.empty() ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr,
                    zip_discard);
    if (!archive) {
        // A successful open takes over the source; after a failure it still belongs to this
        // function.
        zip_source_free(source);
        throw AssetError("the file is not a bundle");
    }
    return archive;
}

std::string Unpack(const Archive& archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), entry.index, 0),
                                                                  zip_fclose);
    std::string bytes(entry.size, '\0');
    // Reading past the end makes the library compare the checksum, and shows up a size that was understated.
    char extra = 0;
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &extra, 1) != 0)
        throw AssetError("the bundle is damaged");
    return bytes;
}

} // namespace

AssetBundle::AssetBundle(std::string_view zipBytes) {
    const Archive archive = Open(zipBytes);
    const auto count = static_cast<std::size_t>(zip_get_num_entries(archive.get(), 0));
    if (count > kMaxEntries)
        throw AssetError("the bundle holds too many files");

    std::size_t bytesLeft = kMaxUnpackedBytes;
    for (std::size_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        // Entries for folders, such as "art/", lack an allowed extension and are refused too.
        if (zip_stat_index(archive.get(), index, 0, &entry) != 0 || !IsData(entry.name))
            throw AssetError("the bundle holds a file that is not data");
        // Checked before Unpack reserves memory for the stated size. Comparing with what is left
        // avoids a sum that could overflow: with 100 bytes left, an entry of 60 leaves 40 and a
        // following one of 50 is refused.
        if (entry.size > bytesLeft)
            throw AssetError("the bundle is too large");
        bytesLeft -= entry.size;
        files_[entry.name] = Unpack(archive, entry);
    }
}

std::vector<std::string> AssetBundle::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : files_)
        paths.push_back(path);
    return paths;
}

std::string AssetBundle::Read(const std::string& path) const {
    // Turns a missing path into the AssetError that the interface promises, where at would throw
    // std::out_of_range.
    if (!Has(path))
        throw AssetError("the bundle has no " + path);
    return files_.at(path);
}

} // namespace Vyperon
