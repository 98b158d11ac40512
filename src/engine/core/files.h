// Whole-file reading and safe writing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Vyperon {

// Nothing when the path is not a readable file.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Makes the folders and replaces the file in one step, readable by its owner only. A crash leaves the old content or
// the new. Throws std::system_error.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The folder above the running program's bin/, which holds the built content.
std::filesystem::path InstallDirectory();

} // namespace Vyperon
