// Feeds the three brain readers arbitrary bytes. They may refuse them; what they accept must be written back stably.
//
// sources: src/bots/brain_files.cpp src/bots/{tree,nodes}/*.cpp src/engine/core/{json,text,enum}.cpp
// sources: src/engine/math/{math,random}.cpp src/foundation/math/vectors.cpp
// libraries: -lfmt
// seeds: content/brains/*.brain fuzz/seeds/brain.json
#include "bots/brain_files.h"
#include "engine/core/text.h"

#include <cstdlib>

using namespace Vyperon;
using namespace Vyperon::Bots;

namespace {

void Try(BehaviourTreeBuilder& (*read)(BehaviourTreeBuilder&, IBrainCache*, std::string_view), std::string_view input) {
    BehaviourTreeBuilder first, second;
    try {
        read(first, nullptr, input);
    } catch (const BrainError&) {
        return;
    }
    const std::string written = AIBrainUtilities::Export(first);
    if (AIBrainUtilities::Export(AIBrainUtilities::Import(second, nullptr, written)) != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Try(AIBrainUtilities::Import, input);
    Try(AIBrainUtilities::FromJson, input);
    if (const auto bytes = FromBase64(input))
        Try(AIBrainUtilities::Import, *bytes);
    return 0;
}
