/*
 * Hands the entries of a match payload to the managers that act on them. GamePacketReceive gives
 * each entry to the subclass's Receive, which picks the keys it knows and ignores the others. The
 * environment, food and snake receivers also run a silence clock: OnFrame adds to it, a known
 * entry resets it, and passing the limit sends one report. The managers are added in OnStart, so
 * entries for them must not come earlier.
 */
#include "match/world/feed_receivers.h"

#include "combat/channel/on_message.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/scene/time.h"
#include "match/world/food_manager.h"
#include "match/world/score_and_environment.h"
#include "match/world/snake_manager.h"
#include "match/world/world_manager.h"
#include "userserver/session/reports.h"

namespace Vyperon {

using namespace VyperPacket;

// The end of the match is tested once for a payload, so an entry that ends it does not hold back
// the entries after it.
void MatchReceiver::GamePacketReceive(const Payload& packet) {
    if (DudavIzaveWorldManager::isEndGame)
        return;
    for (const auto& [key, value] : packet)
        Receive(static_cast<EServerGameCode>(key), value);
}

void WatchfulReceiver::OnCreated() {
    // Marks the report as sent, so that silence after the time is up is not reported.
    DudavIzaveWorldManager::Event_timesUp.Add(this, [this] { alreadSend = true; });
}

void WatchfulReceiver::OnFrame() {
    silentSeconds_ += Time::Delta();
    // The exchange must stand last: it sets the flag, and placed earlier it would use up the
    // single report before the limit is reached.
    if (silentSeconds_ > limitSeconds_ && !DudavIzaveWorldManager::IsOffline() && !std::exchange(alreadSend, true))
        World::ErrorReporter().Send(report_, Device::kAppVersion);
}

void PacketReceiver_Enivorment::OnStart() {
    manager_ = &Object().Add<DudavIzaveEnivormentManager>();
}

void PacketReceiver_Enivorment::Receive(EServerGameCode key, const Value& value) {
    if (key == EServerGameCode::Environment) {
        ResetSilence();
        manager_->EnivormentOperate(ReadEnvironment(value));
    } else if (key == EServerGameCode::GameEvent) {
        ResetSilence();
        manager_->GameEventOperate(value.Get<GameEvents>());
    }
}

void PacketReceiver_Food::OnStart() {
    manager_ = &Object().Add<DudavIzaveFoodManager>();
}

void PacketReceiver_Food::Receive(EServerGameCode key, const Value& value) {
    if (key == EServerGameCode::DropItem) {
        ResetSilence();
        manager_->DropItemOperate(value.Get<DropItemPacket>());
    }
}

void PacketReceiver_Snake::OnStart() {
    manager_ = &Object().Add<DudavIzaveSnakeManager>();
}

void PacketReceiver_Snake::Receive(EServerGameCode key, const Value& value) {
    if (key == EServerGameCode::GamerInfo) {
        ResetSilence();
        manager_->GamerInfoOperate_Snake(value.Get<GamersPacket>());
    } else if (key == EServerGameCode::RMGamer) {
        ResetSilence();
        manager_->RMGamerOperate(value.Get<Bytes>());
    }
}

void PacketReceiver_Score::OnStart() {
    manager_ = &Object().Add<DudavIzaveScoreManager>();
}

void PacketReceiver_Score::Receive(EServerGameCode key, const Value& value) {
    switch (key) {
    case EServerGameCode::Bonuspot:
        return manager_->BounceOperate(value.Get<int>());
    // PacketReceiver_Snake handles this key too; here it serves the score alone.
    case EServerGameCode::GamerInfo:
        return manager_->GamerInfoOperate_Score(value.Get<GamersPacket>());
    case EServerGameCode::Broadcast:
        return Log::Debug("PacketReceiver_Score.Broadcast, Packet:{}", value.ToString());
    case EServerGameCode::PureData:
        return RUDP_GamePlay_OnMessage::Instance->On_Message(value.Get<std::string>());
    case EServerGameCode::GameStart:
        Log::Debug("EServerGameCode.GameStart");
        return RUDP_GamePlay_OnMessage::Instance->On_GameStart();
    case EServerGameCode::GameResult:
        return manager_->GameResultOperate(value.Get<GameResultPacket>());
    default:
        return;
    }
}

// Nothing here counts down between packets: ServerTime holds the value received last.
void PacketReceiver_Time::Receive(EServerGameCode key, const Value& value) {
    if (key == EServerGameCode::CountDown)
        ServerTime = value.Get<int>();
}

} // namespace Vyperon
