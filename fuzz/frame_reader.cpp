// Feeds the frame reader arbitrary bytes. It may refuse them; whatever it accepts must survive a trip out and back.
//
// sources: src/network/framework/{serialize,record_codec,nrbf_reader,nrbf_writer}.cpp src/network/packets/payload.cpp
// libraries: -lz -lfmt
// seeds: tests/network/frames/*.frame
#include "network/framework/serialize.h"

#include <cstdlib>
#include <cstring>

using namespace Vyperon;
using namespace Vyperon::Orvel;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<IPacket> packet;
    try {
        packet = Serialize::FromFrame({data, size});
    } catch (const SerializationError&) {
    }
    if (packet) {
        const Bytes graph = Serialize::ToByteArray(*packet);
        if (Serialize::ToByteArray(Serialize::ToObject(graph)) != graph)
            std::abort();
    }
    return 0;
}

// Hardly any changed byte gets past gzip, so most mutations are made to the graph inside.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    try {
        if (seed % 16 != 0) {
            Bytes graph = Serialize::Decompress({data, size});
            const std::size_t graphSize = graph.size();
            graph.resize(graphSize + 512);
            graph.resize(LLVMFuzzerMutate(graph.data(), graphSize, graph.size()));
            if (const Bytes frame = Serialize::Compress(graph); frame.size() <= maxSize) {
                std::memcpy(data, frame.data(), frame.size());
                return frame.size();
            }
        }
    } catch (const SerializationError&) {
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
