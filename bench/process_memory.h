// What the benchmark's own process holds, from /proc.
#pragma once

#include <cstring>
#include <fstream>
#include <string>

namespace Vyperon {

// A field of /proc/self/status given in kB, such as "VmRSS:" or "VmHWM:", in MiB.
inline double MegabytesOf(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(std::strlen(field))) / 1024;
    return 0;
}

} // namespace Vyperon
