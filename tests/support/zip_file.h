// The bytes of a zip file that stores the given files, by path.
#pragma once

#include "engine/core/files.h"
#include "tests/support/engine_test.h"

#include <map>
#include <zip.h>

namespace Vyperon {

inline std::string Zip(const std::map<std::string, std::string>& files) {
    const TemporaryDirectory folder;
    const auto path = folder.Path() / "bundle.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : files) {
        const auto index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    return ReadFile(path).value();
}

} // namespace Vyperon
