// The local game server with clients on real sockets, for tests that step the server's clock.
#pragma once

#include "engine/core/json.h"
#include "local_servers/accounts/account_upkeep.h"
#include "local_servers/game/local_game_server.h"
#include "tests/network/network_support.h"
#include "tests/support/engine_test.h"

namespace Vyperon::LocalServers {

using namespace VyperPacket;
using Orvel::Eventually;
using Orvel::IPacket;
using Players = std::vector<PlayerPacket>;
using Rebirth = ClientGameCode::ERebirth;

constexpr RoomKind kStandard{VyperPacket::ERoomType::Standard, 100};
constexpr RoomKind kPartner{VyperPacket::ERoomType::Lumora, 10};
constexpr RoomKind kRaid{VyperPacket::ERoomType::Game1, 10};
constexpr int kStartDiamonds = 1000;

// One player's end of the link, which keeps every packet until the test takes it.
class Client {
public:
    Client(LocalGameServer& server, AccountId account, std::string token)
        : account(account), token(std::move(token)), server_(server),
          link_(Orvel::RUdpHost::Dial("127.0.0.1", server.Port(), "key")) {
        EXPECT_TRUE(Eventually([&] { return Pump(), peer_ != 0; }));
    }

    void SendRaw(const Bytes& message) { link_->Send(peer_, message); }
    void Send(ByteCode code, Payload payload) { SendRaw(Orvel::Serialize::ToFrame({code, std::move(payload)})); }
    template <class T>
    void Ask(EClientLobbyCode code, const T& value) {
        Send(EOperationCode::Lobby, {{code, ToJson(value)}});
    }
    void QuickJoin(RoomKind kind) {
        Ask(EClientLobbyCode::QuickJoin, QuickJoinInput{kind.price, kind.type, token, "Liar", "S040"});
    }
    void Command(std::uint8_t command, Value argument) { Send(EOperationCode::Gaming, {{0, command}, {1, argument}}); }
    void Hangup() { link_.reset(); }

    // Returns once the server has handled all that was sent, and all that it had sent before has arrived.
    void Sync() {
        Ask(EClientLobbyCode::QuickJoin, QuickJoinInput{.RoomType = VyperPacket::ERoomType::Party});
        EXPECT_TRUE(Eventually([&] {
            Pump();
            return std::erase_if(inbox_, [](const IPacket& packet) {
                       return ErrorOf(packet) == ECode::InputError_RoomType;
                   }) != 0;
        }));
    }

    // These take what has arrived of one kind since they were last called.
    template <class T>
    std::vector<T> Take(EOperationCode code, ByteCode key) {
        Sync();
        std::vector<T> values;
        for (IPacket& packet : inbox_) {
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
        std::erase_if(inbox_, [&](IPacket& packet) {
            const bool isMatch = packet.OperationCode == ByteCode(EOperationCode::GameLogic);
            if (isMatch)
                payloads.push_back(std::move(packet.Parameters));
            return isMatch;
        });
        return payloads;
    }
    GamerPacket Sees(int slot) { return *Last(Feed<GamersPacket>(EServerGameCode::GamerInfo)).Gamers.at(slot); }

    bool IsKicked() {
        return Eventually([&] { return Pump(), peer_ == 0; }) && inbox_.back().Parameters.At(0).ToInt() == 101;
    }

    template <class T>
    static T Last(const std::vector<T>& values) {
        return values.at(values.size() - 1);
    }

    const AccountId account;
    const std::string token;

private:
    static ECode ErrorOf(const IPacket& packet) {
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
    std::vector<IPacket> inbox_;
};

// A local game server on a clock that the test steps, with accounts for its clients.
struct LocalGameRig {
    void Open(GameOptions options) {
        tables.LoadShipped();
        options.connectionKey = "key";
        server.emplace(options, tables, accounts);
    }

    Client NewClient() {
        const auto [id, token] = accounts.Transact([&](Transaction& transaction) {
            StoredAccount& account = CreatePlayer(transaction, tables);
            account.Info.Diamond_BigInt = kStartDiamonds;
            account.Items.IDNums["E0032"] = 100;
            return std::pair(account.id, transaction.IssueToken(account.id));
        });
        return Client(*server, id, token);
    }

    StoredAccount Stored(const Client& client) {
        return accounts.Transact([&](Transaction& transaction) { return transaction.Get(client.account); });
    }
    int Diamonds(const Client& client) { return Stored(client).Info.Diamond_BigInt.ToInt(); }

    void EnterArena(std::initializer_list<Client*> clients, RoomKind kind = kStandard) {
        for (Client* client : clients) {
            client->QuickJoin(kind);
            client->Sync();
        }
        server->Advance(9.2);
    }

    void Load(std::initializer_list<Client*> clients, double waitSeconds = 0.1) {
        for (const Payload& answer : {Payload{{EClientToArenaCode::LoadingPercent, std::uint8_t{100}}},
                                      Payload{{EClientToArenaCode::Ready, 0}}}) {
            for (Client* client : clients) {
                client->Send(EOperationCode::ToArena, answer);
                client->Sync();
            }
            server->Advance(std::exchange(waitSeconds, 0.1));
        }
    }

    void StartMatch(std::initializer_list<Client*> clients, RoomKind kind = kStandard) {
        EnterArena(clients, kind);
        Load(clients);
    }

    Arena& World() { return server->Matches().back().World(); }

    // Kills the snake of slot 0 and asks for its revival.
    bool Revives(Client& client, Rebirth how, double waitSeconds) {
        World().Kill(*World().Find(0), nullptr);
        for (int i = 0; i < 2; ++i)
            client.Command(ClientGameCode::Rebirth, static_cast<int>(how));
        client.Sync();
        server->Advance(waitSeconds);
        return !HasFlag(client.Sees(0).State, EGamerState::Die);
    }

    TemporaryDirectory directory;
    AccountStore accounts{directory.Path() / "accounts.sqlite"};
    TableSet tables;
    std::optional<LocalGameServer> server;
};

struct LocalGame : testing::Test, LocalGameRig {};

} // namespace Vyperon::LocalServers
