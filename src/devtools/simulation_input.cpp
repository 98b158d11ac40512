/*
 * Each frame turns key presses into calls on the GameProcess found at the start, and without one
 * every key is ignored. A and G start repeating calls instead, which carry their state in i and
 * sspeed from one call to the next.
 */
#include "devtools/simulation_input.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input.h"
#include "network/gameserver/game_process.h"
#include "network/gameserver/game_server.h"
#include "userserver/session/world.h"

namespace Vyperon {

void SimulationInput::OnStart() {
    gameProcess = Scenes::FindOfType<GameProcess>();
}

void SimulationInput::OnFrame() {
    if (!gameProcess)
        return;
    if (Input::KeyPressed("S"))
        gameProcess->SendInput(0.0f);
    if (Input::KeyPressed("A"))
        CallRepeating("Turn", kFirstCallSeconds, kTurnSeconds, [this] { Turn(); });
    if (Input::KeyPressed("G"))
        CallRepeating("SlowDown", kFirstCallSeconds, kSlowSeconds, [this] { SlowDown(); });
    if (Input::KeyPressed("H"))
        gameProcess->SendInput(skill);
    if (Input::KeyPressed("B")) {
        Log::Info("Broadcast...");
        gameProcess->Broadcast("I'm Broadcast...");
    }
    if (Input::KeyPressed("J")) {
        if (const Handle<GameServer> server = World::GameServer(); server && server->_Lobby)
            server->_Lobby->QuickJoin(kQuickJoinPrice, VyperPacket::ERoomType::Game1);
        else
            Log::Warning("There is no game server to quick-join through.");
    }
    if (Input::KeyPressed("V")) {
        Log::Info("Send(), Data:I'm test data...");
        gameProcess->Send("I'm test data...");
    }
}

void SimulationInput::Turn() {
    // The step comes before the sending: from 1 the next value sent is 2, and after kCount it is 1
    // again.
    i = i + 1 > Controller::Direction::kCount ? 1 : i + 1;
    gameProcess->SendInput(static_cast<float>(i));
}

void SimulationInput::SlowDown() {
    // With sspeed 2, a 0.5 and Speed 1, the calls give 1.5 and then 1, and the second one cancels
    // the rest.
    sspeed -= a;
    if (Speed >= sspeed)
        CancelCalls("SlowDown");
}

} // namespace Vyperon
