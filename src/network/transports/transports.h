// Makes the transport of a protocol. The game uses reliable UDP; the others serve other users of the framework.
#pragma once

#include "network/framework/inetwork.h"

namespace Vyperon::Orvel {

// Throws std::invalid_argument for a value that names no protocol.
std::unique_ptr<INetwork> MakeTransport(NetworkProtocol protocol, TransportSettings settings);

// The handshake of the plain datagram transport.
namespace UdpProtocol {
inline constexpr std::uint8_t ReqConnect[] = {'C', 'O', 'N', 'N'};
inline constexpr std::uint8_t ReqDisconnect[] = {'C', 'L', 'O', 'S', 'E'};
inline constexpr std::uint8_t kAccepted = 1;
} // namespace UdpProtocol

} // namespace Vyperon::Orvel
