// One player's end of a link to the local game server, on a real socket, for tests that play beside a client.
#pragma once

#include "engine/core/json.h"
#include "local_servers/game/local_game_server.h"
#include "tests/network/network_support.h"

#include <gtest/gtest.h>

namespace Vyperon::LocalServers {

// One player's end of the link, which keeps every packet until the test takes it.
class Client {
public:
    Client(LocalGameServer& server, AccountId account, std::string token, const std::string& key = "key")
        : account(account), token(std::move(token)), server_(server),
          link_(Orvel::RUdpHost::Dial("127.0.0.1", server.Port(), key)) {
        EXPECT_TRUE(Orvel::Eventually([&] { return Pump(), peer_ != 0; }));
    }

    void SendRaw(const Bytes& message) { link_->Send(peer_, message); }
    void Send(ByteCode code, Payload payload) { SendRaw(Orvel::Serialize::ToFrame({code, std::move(payload)})); }
    template <class T>
    void Ask(EClientLobbyCode code, const T& value) {
        Send(EOperationCode::Lobby, {{code, ToJson(value)}});
    }
    void QuickJoin(RoomKind kind, const std::string& name = "Liar") {
        Ask(EClientLobbyCode::QuickJoin, VyperPacket::QuickJoinInput{kind.price, kind.type, token, name, "S040"});
    }
    void Command(std::uint8_t command, Value argument) { Send(EOperationCode::Gaming, {{0, command}, {1, argument}}); }
    void Hangup() { link_.reset(); }

    // Returns once the server has handled all that was sent, and all that it had sent before has arrived.
    void Sync() {
        Ask(EClientLobbyCode::QuickJoin, VyperPacket::QuickJoinInput{.RoomType = VyperPacket::ERoomType::Party});
        EXPECT_TRUE(Orvel::Eventually([&] {
            Pump();
            return std::erase_if(inbox_, [](const Orvel::IPacket& packet) {
                       return ErrorOf(packet) == ECode::InputError_RoomType;
                   }) != 0;
        }));
    }

    // These take what has arrived of one kind since they were last called.
    template <class T>
    std::vector<T> Take(EOperationCode code, ByteCode key) {
        Sync();
        std::vector<T> values;
        for (Orvel::IPacket& packet : inbox_) {
            if (const T* value = packet.Parameters.TryGet<T>(key); value && packet.OperationCode == ByteCode(code)) {
                values.push_back(*value);
                packet.Parameters.Set(key, nullptr);
            }
        }
        return values;
    }
    template <class T>
    std::vector<T> Feed(ByteCode key) {
        return Take<T>(EOperationCode::GameLogic, key);
    }
    template <class T>
    std::vector<T> Lobby(ByteCode key = 1) {
        return Take<T>(EOperationCode::Lobby, key);
    }
    std::vector<ECode> Errors() {
        std::vector<ECode> codes;
        for (const std::string& json : Take<std::string>(EOperationCode::Error, 0))
            codes.push_back(FromJson<Response>(json).Code);
        return codes;
    }
    // Whole match payloads, as they have come in since the last call, without waiting for more.
    std::vector<Payload> TakeMatch() {
        Pump();
        std::vector<Payload> payloads;
        std::erase_if(inbox_, [&](Orvel::IPacket& packet) {
            const bool isMatch = packet.OperationCode == ByteCode(EOperationCode::GameLogic);
            if (isMatch)
                payloads.push_back(std::move(packet.Parameters));
            return isMatch;
        });
        return payloads;
    }
    VyperPacket::GamerPacket Sees(int slot) {
        return *Last(Feed<VyperPacket::GamersPacket>(VyperPacket::EServerGameCode::GamerInfo)).Gamers.at(slot);
    }

    bool IsDisconnected() {
        return Orvel::Eventually([&] { return Pump(), peer_ == 0; });
    }
    bool IsKicked() { return IsDisconnected() && inbox_.back().Parameters.At(0).ToInt() == 101; }
    // How many packets have come, of any kind.
    std::size_t Received() const { return inbox_.size(); }

    template <class T>
    static T Last(const std::vector<T>& values) {
        return values.at(values.size() - 1);
    }

    const AccountId account;
    const std::string token;

private:
    static ECode ErrorOf(const Orvel::IPacket& packet) {
        const auto* json = packet.OperationCode == 255 ? packet.Parameters.TryGet<std::string>(0) : nullptr;
        return json ? FromJson<Response>(*json).Code : ECode::Ok;
    }

    void Pump() {
        server_.Advance(0);
        while (const auto event = link_->Poll()) {
            peer_ = event->kind == Orvel::RUdpHost::Event::Kind::Disconnected ? 0 : event->peer;
            if (event->message.size() > 1)
                inbox_.push_back(*Orvel::Serialize::FromFrame(event->message));
        }
    }

    LocalGameServer& server_;
    std::unique_ptr<Orvel::RUdpHost> link_;
    Orvel::RUdpHost::PeerId peer_ = 0;
    std::vector<Orvel::IPacket> inbox_;
};

} // namespace Vyperon::LocalServers
