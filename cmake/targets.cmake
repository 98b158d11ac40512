# Functions that make a target of the sources below some folders.

# Sets `out` to the C++ sources below the given folders.
function(vyperon_sources out)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

set(VYPERON_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)
set(VYPERON_EMPTY_SOURCE ${CMAKE_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${VYPERON_EMPTY_SOURCE} CONTENT "")

add_library(vyperon_pch STATIC ${VYPERON_EMPTY_SOURCE})
target_link_libraries(vyperon_pch PUBLIC fmt::fmt)
target_precompile_headers(vyperon_pch PRIVATE ${VYPERON_COMMON_HEADERS})

# vyperon_library(name FOLDERS ... [PUBLIC ...] [PRIVATE ...] [HEADERS extra headers to precompile])
function(vyperon_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;PUBLIC;PRIVATE;HEADERS" ${ARGN})
    vyperon_sources(sources ${ARG_FOLDERS})
    add_library(${name} STATIC ${VYPERON_EMPTY_SOURCE} ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC fmt::fmt ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    if(ARG_HEADERS)
        target_precompile_headers(${name} PRIVATE ${VYPERON_COMMON_HEADERS} ${ARG_HEADERS})
    else()
        target_precompile_headers(${name} REUSE_FROM vyperon_pch)
    endif()
endfunction()
