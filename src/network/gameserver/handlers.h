// The handlers that every game-server connection gets: match commands, the lobby and the arena hand-shake.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/routine.h"
#include "network/framework/callback_handler.h"
#include "network/packets/codes.h"

namespace Vyperon {

class GameServerEvents;

class GamingHandler final : public Orvel::CallbackHandler {
public:
    void SendToServer(Payload payload) { Deliver(EOperationCode::Gaming, std::move(payload)); }
    void ServerCallback(const Payload&) override {}
};

class LobbyHandler final : public Orvel::CallbackHandler {
public:
    void SendToServer(Payload payload) { Deliver(EOperationCode::Lobby, std::move(payload)); }
    void ServerCallback(const Payload& payload) override { RecvPacket.Raise(payload); }

    Event<const Payload&> RecvPacket;
};

class ToArenaHandler final : public Orvel::CallbackHandler {
public:
    explicit ToArenaHandler(GameServerEvents& hub);

    void ServerCallback(const Payload& payload) override;

    // Reports how far the match scene is built, in percent.
    void SendLoading(int percent);
    // A routine to start: it sends Ready once the server has asked for it, and ends early with the connection.
    Routine SendReady() { return SendReadyWhenAsked(this); }

private:
    static Routine SendReadyWhenAsked(Handle<ToArenaHandler> self);

    Handle<GameServerEvents> ServerEvent;
    bool startReady = false;
};

} // namespace Vyperon
