// Turns packets into frames and back. A frame is the length of the packet's object graph, then that graph gzipped.
// Everything here is stateless and throws SerializationError on bad input.
#pragma once

#include "network/framework/nrbf.h"
#include "network/packets/payload.h"

#include <optional>
#include <span>

namespace Vyperon::Orvel {

using ByteView = std::span<const std::uint8_t>;

namespace Serialize {

constexpr std::size_t kMaxGraphBytes = 16 << 20;
// The largest frame that a server takes from a client.
constexpr std::size_t kMaxClientFrameBytes = 64 << 10;

// The MS-NRBF graph of a packet, or of any other value on the record codec's list.
Bytes ToByteArray(const Value& source);
Value ToObject(ByteView source);

Bytes Compress(ByteView buffer);
Bytes Decompress(ByteView gzBuffer);
// What inflating the frame would yield, known before inflating it: the length that it announces, or 0 when it is too
// short to announce one or announces one that Decompress refuses unread.
std::size_t GraphLength(ByteView frame);

Bytes ToFrame(IPacket packet);

// No packet when the frame holds a null graph.
std::optional<IPacket> FromFrame(ByteView frame);

} // namespace Serialize

// A message of one byte is never a frame. Only servers start heartbeats; clients answer with this byte.
inline constexpr std::uint8_t kHeartbeat[] = {0};

inline bool IsHeartbeat(ByteView message) {
    return message.size() == 1;
}

} // namespace Vyperon::Orvel
