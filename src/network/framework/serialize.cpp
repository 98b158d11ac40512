/*
 * Converts packets to frames and back: a four-byte length, then the gzipped object graph. ToFrame
 * serializes and compresses; FromFrame decompresses, parses and checks that the result is a
 * packet. Both directions hold the graph to kMaxGraphBytes, and Decompress judges the announced
 * length through GraphLength before it allocates anything of that size.
 */
#include "network/framework/serialize.h"

#include <cstring>
#include <memory>

#define ZLIB_CONST
#include <zlib.h>

namespace Vyperon::Orvel::Serialize {
namespace {

constexpr std::size_t kLengthBytes = sizeof(std::int32_t);
// Adding 16 to the window bits makes zlib write and expect a gzip wrapper instead of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;
// Deflate cannot expand data by more than about this factor, so a 100-byte frame may announce at
// most 103,200 bytes.
constexpr std::size_t kMaxDeflateRatio = 1032;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

void Attach(z_stream& stream, ByteView input, std::span<std::uint8_t> output) {
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
}

} // namespace

Bytes Compress(ByteView buffer) {
    if (buffer.size() > kMaxGraphBytes)
        throw SerializationError("The packet is larger than 16 MiB.");
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    // Created only after initialization has succeeded; from here each return or throw releases
    // zlib's state.
    const StreamGuard guard(&stream, deflateEnd);

    // deflateBound depends on the settings given to deflateInit2, so it has to follow it. With
    // that much room a single Z_FINISH call can complete the stream.
    Bytes frame(kLengthBytes + deflateBound(&stream, buffer.size()));
    const auto length = static_cast<std::int32_t>(buffer.size());
    std::memcpy(frame.data(), &length, kLengthBytes);
    Attach(stream, buffer, std::span(frame).subspan(kLengthBytes));
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw SerializationError("The packet could not be compressed.");
    // total_out leaves out the prefix: 300 compressed bytes make a frame of 304.
    frame.resize(kLengthBytes + stream.total_out);
    return frame;
}

std::size_t GraphLength(ByteView frame) {
    if (frame.size() <= kLengthBytes)
        return 0;
    std::uint32_t length = 0; // Read without its sign, a negative length is just one more that is too large.
    std::memcpy(&length, frame.data(), kLengthBytes);
    // A length of -1 reads as 4294967295 and is refused by the first test. An announced zero also
    // returns 0, so Decompress rejects it too.
    return length > kMaxGraphBytes || length > frame.size() * kMaxDeflateRatio ? 0 : length;
}

Bytes Decompress(ByteView gzBuffer) {
    if (gzBuffer.size() <= kLengthBytes)
        throw SerializationError("The message is too short to be a frame.");
    const std::size_t length = GraphLength(gzBuffer);
    if (length == 0)
        throw SerializationError("The frame announces an impossible length.");

    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK)
        throw std::bad_alloc();
    const StreamGuard guard(&stream, inflateEnd);

    Bytes buffer(length);
    Attach(stream, gzBuffer.subspan(kLengthBytes), buffer);
    // Z_BUF_ERROR with a full buffer means that the body goes on past the announced length; the rest is not read.
    const int status = inflate(&stream, Z_FINISH);
    if (status != Z_STREAM_END && status != Z_BUF_ERROR)
        throw SerializationError("The frame's body is no gzip stream.");
    // Catches a truncated body as well, since inflate reports that as Z_BUF_ERROR, which the check
    // above lets through.
    if (stream.avail_out != 0)
        throw SerializationError("The frame's body is shorter than announced.");
    return buffer;
}

Bytes ToFrame(IPacket packet) {
    return Compress(ToByteArray(std::move(packet)));
}

std::optional<IPacket> FromFrame(ByteView frame) {
    Value root = ToObject(Decompress(frame));
    if (root.IsNull())
        return std::nullopt;
    // Points into root, so the packet is moved out before root is destroyed.
    auto* packet = root.TryGet<IPacket>();
    if (!packet)
        throw SerializationError("The frame holds something other than a packet.");
    return std::move(*packet);
}

} // namespace Vyperon::Orvel::Serialize
