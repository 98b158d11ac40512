/*
 * Takes the client from the lobby into a match and lets a bot play it if one is wanted.
 * EnterGaming stores the arena packet, starts the match parts and then the bot that the scene
 * offers. From then on OnFrame drives that bot, until GameDataReceive clears isGaming on a game
 * result.
 */
#include "network/gameserver/game_server.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "userserver/account/account.h"
#include "userserver/session/world.h"

namespace Vyperon {

void SceneBotProxy::OnCreated() {
    Object().KeepAcrossScenes();
}

UICallbackTrigger* GameServer::GetUICallbackTrigger() {
    const GameServer* root = World::GameServer();
    return root ? root->_UICallbackTrigger.Get() : nullptr;
}

void GameServer::EnterGaming(const VyperPacket::EnterArenaPacket& packet) {
    Gamers = packet;
    _GameProcess->_Start(*_Network);
    _Lobby->ResetState();
    _PacketReceiver->_Start(*_Network);

    if (!PinchPlayer || !botProxy)
        return Log::Debug("Bot proxy is null");
    Log::Info("Running bot proxy.");
    _BotProxy = botProxy->GetBotProxy();
    if (!_BotProxy)
        return;
    _BotProxy->Reset();
    _BotProxy->GameStart(Account::Current(), _Lobby->SoltId, {*World::GameServerEvents(), *_GameProcess});
    isGaming = true;
}

void GameServer::Reconnect() {
    // A desktop window also gains focus before the login, and a kicked player must stay out.
    if (Account::mAccount && !_Lobby->IsKick)
        _Lobby->Connect();
}

void GameServer::OnFrame() {
    // The bot gets the frame time cut to whole milliseconds: 0.0167 s becomes floor(16.7) / 1000 =
    // 0.016 s.
    if (isGaming && _BotProxy)
        _BotProxy->GameUpdate(TimeSpan::FromSeconds(std::floor(Time::Delta() * 1000) / 1000.0));
}

void GameServer::OnFocus(bool hasFocus) {
    constexpr float kReconnectDelaySeconds = 5;
    if (hasFocus)
        CallLater("Reconnect", kReconnectDelaySeconds, &GameServer::Reconnect);
}

} // namespace Vyperon
