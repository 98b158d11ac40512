// The local game server with clients on real sockets, for tests that step the server's clock.
#pragma once

#include "engine/core/json.h"
#include "local_servers/accounts/account_upkeep.h"
#include "local_servers/game/local_game_server.h"
#include "tests/local_servers/game_client.h"
#include "tests/support/engine_test.h"

namespace Vyperon::LocalServers {

using namespace VyperPacket;
using Orvel::Eventually;
using Orvel::IPacket;
using Players = std::vector<PlayerPacket>;
using Rebirth = ClientGameCode::ERebirth;

// A test names one of these when it joins a room, and EnterArena and StartMatch use the standard
// room if none is given.
constexpr RoomKind kStandard{VyperPacket::ERoomType::Standard, 100};
constexpr RoomKind kPartner{VyperPacket::ERoomType::Lumora, 10};
constexpr RoomKind kRaid{VyperPacket::ERoomType::Game1, 10};
constexpr int kStartDiamonds = 1000;

// A local game server on a clock that the test steps, with accounts for its clients.
struct LocalGameRig {
    // Has to run before NewClient and the methods that step the clock, because the optional server
    // stays empty until here. The tables are loaded first since the server is built from them, and
    // the key replaces whatever the options carried.
    void Open(GameOptions options) {
        tables.LoadShipped();
        options.connectionKey = "key";
        server.emplace(options, tables, accounts);
    }

    // The account and its token are made in one transaction, so the client starts with an id and a
    // token that belong together. The fixed balance lets tests count from 1000 diamonds.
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

    // Every client reports full loading before the first of them reports ready. The given wait
    // applies to the first round alone: with 5 the clock moves 5 seconds, then 0.1.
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

    // Takes the latest match, so a match must exist before this is called.
    Arena& World() { return server->Matches().back().World(); }

    // Kills the snake of slot 0 and asks for its revival.
    bool Revives(Client& client, Rebirth how, double waitSeconds) {
        World().Kill(*World().Find(0), nullptr);
        // The request goes out twice, so a repeated press is covered by every caller.
        for (int i = 0; i < 2; ++i)
            client.Command(ClientGameCode::Rebirth, static_cast<int>(how));
        client.Sync();
        server->Advance(waitSeconds);
        return !HasFlag(client.Sees(0).State, EGamerState::Die);
    }

    TemporaryDirectory directory;
    // The store's file lies in the directory above, so the directory has to be declared first.
    // Destruction runs in reverse: the server goes before the tables and accounts it was built
    // from, and the directory goes last.
    AccountStore accounts{directory.Path() / "accounts.sqlite"};
    TableSet tables;
    std::optional<LocalGameServer> server;
};

struct LocalGame : testing::Test, LocalGameRig {};

} // namespace Vyperon::LocalServers
