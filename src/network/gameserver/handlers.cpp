/*
 * Carries out the hand-shake that leads into the arena. ServerCallback turns the server's codes
 * into hub events and notes a StartReady in startReady. SendReadyWhenAsked looks at that flag once
 * a frame and answers with Ready, so the flag is the only link between the callback and the
 * routine.
 */
#include "network/gameserver/handlers.h"

#include "engine/core/log.h"
#include "network/gameserver/game_server_events.h"

namespace Vyperon {

ToArenaHandler::ToArenaHandler(GameServerEvents& hub) : ServerEvent(&hub) {}

void ToArenaHandler::ServerCallback(const Payload& payload) {
    using VyperPacket::EnterArenaPacket;
    // Types are checked first, so that a bad payload changes nothing.
    const auto* arena = payload.Contains(EServerToArenaCode::EnterArena)
                            ? &payload.Get<EnterArenaPacket>(EServerToArenaCode::EnterArena)
                            : nullptr;
    const auto* deleted = payload.Contains(EServerToArenaCode::DeleteArenaPlayers)
                              ? &payload.Get<Bytes>(EServerToArenaCode::DeleteArenaPlayers)
                              : nullptr;

    const std::string now = DateTime::Now().ToString();
    for (const auto& [key, value] : payload) {
        switch (static_cast<EServerToArenaCode>(key)) {
        case EServerToArenaCode::EnterArena:
            Log::Info("{0}: EServerToArenaCode.EnterArena, Data:{1}", now, arena->ToString());
            // Cleared before the event, so that a listener that starts SendReady waits for a new
            // request and not for one left from an earlier arena.
            startReady = false;
            ServerEvent->fireEnterArena(*arena);
            break;
        case EServerToArenaCode::DeleteArenaPlayers:
            Log::Info("{0}: EServerToArenaCode.DeleteArenaPlayers, DeleteSlots:{1}", now,
                      deleted->empty() ? "Empty" : fmt::format("{},", fmt::join(*deleted, ",")));
            ServerEvent->fireDeleteArenaPlayers(*deleted);
            break;
        case EServerToArenaCode::KickOff:
            Log::Error("{0}: EServerToArenaCode.KickOff, Msg:{1}", now, value.ToString());
            ServerEvent->fireKickOff();
            break;
        case EServerToArenaCode::StartReady:
            Log::Info("Start ready ...");
            startReady = true;
            break;
        default:
            // A code without a name is skipped, and the walk goes on.
            break;
        }
    }
}

void ToArenaHandler::SendLoading(int percent) {
    // Clamping comes before the cast, as 300 would otherwise wrap to 44 in eight bits; it is sent
    // as 100, and -5 as 0.
    const auto capped = static_cast<std::uint8_t>(std::clamp(percent, 0, 100));
    Log::Info("EClientToArenaCode.LoadingPercent, Percent:{0}", capped);
    Deliver(EOperationCode::ToArena, {{EClientToArenaCode::LoadingPercent, capped}});
}

// The routine gets a handle and not a plain pointer, because the handler may be gone by the time a
// wait is over. The handle is tested again after each frame.
Routine ToArenaHandler::SendReadyWhenAsked(Handle<ToArenaHandler> self) {
    while (self && !self->startReady)
        co_await NextFrame();
    if (!self)
        co_return;
    Log::Info("Send EClientToArenaCode.Ready...");
    Payload ready;
    ready.Set(EClientToArenaCode::Ready, 0);
    self->Deliver(EOperationCode::ToArena, std::move(ready));
    // The request is used up, so a routine started later waits for the next StartReady.
    self->startReady = false;
}

} // namespace Vyperon
