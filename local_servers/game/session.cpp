/*
 * Builds the client's outgoing messages, all of which leave through Send as one frame, and meters
 * the work a client may ask for.
 */
#include "local_servers/game/session.h"

#include "engine/core/json.h"

namespace Vyperon::LocalServers {

void Allowance::Grow() {
    // An emptied allowance is full again after 16 ticks for messages (128 / 8) and 8 for bytes
    // (512 KiB / 64 KiB).
    messages = std::min(messages + kMessagesPerTick, kMostMessages);
    bytes = std::min(bytes + kBytesPerTick, kMostBytes);
}

bool Allowance::Spend(int messageCount, std::size_t byteCount) {
    // Both are checked before either is taken, so the unsigned byte count cannot wrap.
    if (messageCount > messages || byteCount > bytes)
        return false;
    messages -= messageCount;
    bytes -= byteCount;
    return true;
}

void Session::Send(EOperationCode code, Payload payload) const {
    SendFrame(Orvel::Serialize::ToFrame({code, std::move(payload)}));
}

void Session::SendLobby(EServerLobbyCode code, Payload values) const {
    values.Set(0, static_cast<std::uint8_t>(code));
    Send(EOperationCode::Lobby, std::move(values));
}

void Session::SendError(ECode code, const std::string& message) const {
    Send(EOperationCode::Error, {{0, ToJson(UserServerAPI::Response{code, message})}});
}

} // namespace Vyperon::LocalServers
