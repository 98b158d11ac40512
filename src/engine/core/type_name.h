// The name of a class, for the formats in which that name is data.
#pragma once

#include <cxxabi.h>

#include <memory>
#include <string>
#include <typeinfo>

namespace Vyperon {

// Without namespaces or enclosing classes.
inline std::string SimpleTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string_view name = full.get();
    return std::string(name.substr(name.rfind(':') + 1));
}

} // namespace Vyperon
