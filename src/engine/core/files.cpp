/*
 * Reads and replaces whole files and finds the folder that the program is installed in. A write
 * goes to a temporary file beside the target, which takes the target's name only once its bytes
 * are complete and synced.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace Vyperon {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    // Rename cannot cross file systems, so the temporary file sits in the target's own folder.
    std::string temporary = path.string() + ".XXXXXX";
    const int file = mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0)
        throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());

    for (ssize_t count; !bytes.empty() && (count = write(file, bytes.data(), bytes.size())) > 0;)
        bytes.remove_prefix(count);
    // The fsync must come before the rename, or a crash could leave the path naming a file whose
    // content was lost.
    const bool replaced = bytes.empty() && fsync(file) == 0 && rename(temporary.c_str(), path.c_str()) == 0;
    // Kept now because close and unlink may change errno.
    const int error = errno;
    close(file);
    if (!replaced) {
        unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
    }
}

std::filesystem::path InstallDirectory() {
    // For example, /opt/game/bin/server gives /opt/game.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

} // namespace Vyperon
