/*
 * Lists the servers found by the login and switches between them by logging in again. SwitchServer
 * raises a flag, closes the lobby link and starts a login at the chosen address; the login event
 * sees the flag and loads the lobby scene anew.
 */
#include "ui/lobby/lobby_change_server.h"

#include "engine/core/text.h"
#include "network/gameserver/lobby.h"
#include "ui/framework/load_scene_theme.h"

namespace Vyperon {

namespace {

constexpr int kFastMilliseconds = 50, kFairMilliseconds = 200;

GameLogin::ESpeed SpeedOf(const std::string& ping) {
    using enum GameLogin::ESpeed;
    const std::optional<int> delay = ParseNumber<int>(ping);
    // 50 gives Green, 51 and 200 Yellow, 201 Red; text that holds no number gives Black.
    return !delay ? Black : *delay <= kFastMilliseconds ? Green : *delay <= kFairMilliseconds ? Yellow : Red;
}

} // namespace

void Lobby_ChangeServer::AddAction() {
    if (const auto events = World::GameLoginEvents())
        events->OnLogin.Add(this, [this](const LoginResult&) {
            // Logins started elsewhere find the flag down and move nothing. Lowering it here lets
            // one switch cause one move.
            if (std::exchange(IsUsingChangeServer, false))
                UIWorld::LoadSceneTheme()->MoveScene(EBunldeName::Scene_Lobby);
        });
}

void Lobby_ChangeServer::FirstInit() {
    for (const GameLogin::ServerInfo& server : World::GameLogin()->ServerList) {
        const auto row = std::make_shared<Lobby_ChangeServer_Server_Context>();
        row->Name = CommonTheme::ServerNameText(server.Name);
        row->IP = server.IP;
        row->Speed = SpeedOf(server.Ping);
        row->IsUsing = Contains(UIWorld::ServerArea, server.Name);
        row->SwitchServer = [this, url = server.IP] { SwitchServer(url); };
        ItemServer.Add(row);
        if (row->IsUsing)
            NowServerInfo = row;
    }
}

void Lobby_ChangeServer::SwitchServer(const std::string& agentUrl) {
    CommonTheme::AskWindow(GetText("Lobby_ChangeServer_003"), WhileAlive(this, [this, agentUrl] {
                               // Raised before the login starts, so that its event finds it.
                               IsUsingChangeServer = true;
                               LobbyClient().CloseConnect();
                               World::GameLogin()->Execute(agentUrl);
                           }));
}

} // namespace Vyperon
