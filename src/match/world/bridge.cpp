#include "match/world/bridge.h"

#include "combat/channel/on_message.h"
#include "engine/scene/time.h"
#include "match/control/match_camera.h"
#include "match/offline/main_caculate.h"
#include "match/world/game_play_statistics.h"
#include "match/world/snake_manager.h"
#include "match/world/world_manager.h"
#include "network/gameserver/game_server.h"
#include "network/gameserver/packet_receiver.h"
#include "userserver/session/joined_room.h"

namespace Vyperon {
namespace {

using Hub = DudavIzaveWorldManager;

Hub::RoomType RoomTypeOf(JoinedRoom::EJoinRoomType joinType) {
    switch (joinType) {
    case JoinedRoom::EJoinRoomType::Practice:
        return Hub::RoomType::Practice;
    case JoinedRoom::EJoinRoomType::Lumora:
        return Hub::RoomType::Lumora;
    case JoinedRoom::EJoinRoomType::Train:
        return Hub::RoomType::Train;
    case JoinedRoom::EJoinRoomType::DebugOffLine:
        return Hub::RoomType::DebugOffLine;
    default:
        return Hub::RoomType::Standard;
    }
}

} // namespace

// The count runs over the whole process: the first match's vote records nothing, every later one records.
void DudavIzaveBridge::ReadyVoting() {
    if (++i > 1)
        SendCheckpoint(MatchNotices::Checkpoint::GameInitFinish);
}

void DudavIzaveBridge::OnCreated() {
    inst = this;
    if ((rspView = Scenes::FindOfType<RespawnView>()))
        rspView->SetEnabled(false);
    if ((gpStatistics = Scenes::FindOfType<GamePlayStatistics>()))
        gpStatistics->SetEnabled(false);
    Hub::CurrentRoomType = RoomTypeOf(JoinedRoom::JoinRoomType);
    Hub::StartGame.Add(this, &DudavIzaveBridge::OnOwnSnakeFound);
    // Added this early so that its characters exist when the managers start.
    if (Hub::IsOffline())
        Object().Add<MainCaculate>();
}

void DudavIzaveBridge::OnStart() {
    SendCheckpoint(MatchNotices::Checkpoint::GameEnter);
    if (!Hub::IsOffline())
        World::GameServer()->_PacketReceiver->SetHandler();
    SendCheckpoint(MatchNotices::Checkpoint::GameInitStart);
}

void DudavIzaveBridge::OnOwnSnakeFound() {
    if (rspView) {
        rspView->gSnake = DudavIzaveSnakeManager::gSnake;
        rspView->SetEnabled(true);
    }
    if (gpStatistics) {
        gpStatistics->gSnake = DudavIzaveSnakeManager::gSnake;
        gpStatistics->SetEnabled(true);
    }
    // No server will say that an offline match has begun.
    if (Hub::IsOffline() && RUDP_GamePlay_OnMessage::Instance)
        RUDP_GamePlay_OnMessage::Instance->On_GameStart();
}

// The training room may be left while it has the game paused.
void DudavIzaveBridge::OnDestroyed() {
    Time::SetScale(1);
}

} // namespace Vyperon
