/*
 * Keeps one snake view per arena entrant and drives it from gamer-info packets. OnStart gathers
 * the names, makes the views from the arena packet and looks for the own snake, whose discovery
 * raises the game start. Each later packet hands a snake its raw state, then its life, then its
 * status flags. The flags kept on the view tell a change from a repeat, so that an effect starts
 * when a state begins and not with every packet. The static list of views is also what the hub
 * searches.
 */
#include "match/world/snake_manager.h"

#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "foundation/assets/skin_data.h"
#include "match/control/input_widgets.h"
#include "match/offline/main_caculate.h"
#include "match/world/bridge.h"
#include "match/world/game_play_manager.h"
#include "match/world/game_play_statistics.h"
#include "match/world/match_notices.h"
#include "match/world/world_manager.h"
#include "network/gameserver/game_server.h"
#include "network/gameserver/game_server_events.h"
#include "network/gameserver/handlers.h"
#include "network/gameserver/lobby.h"
#include "userserver/account/account.h"

#include <bitset>

namespace Vyperon {
namespace {

using namespace VyperPacket;
using Hub = DudavIzaveWorldManager;

constexpr std::uint8_t kNoSlot = 255;

// Makes the view's flag agree with the report, and says whether that changed it.
bool Follow(DudavIzave& snake, int flag, bool isSet) {
    // The old state has to be read before the flag is written, or no change would ever be seen.
    const bool wasSet = snake.HasStatus(flag);
    snake.playerSnakeStatus = isSet ? snake.playerSnakeStatus | flag : snake.playerSnakeStatus & ~flag;
    return wasSet != isSet;
}

void ShowDeath(DudavIzave& snake, std::uint8_t killerID) {
    if (auto* flow = GamePlayManager::Inst.Get())
        flow->IsSomeonePlundered = true;
    // A killer that has left the list gives no diamond transfer and no killer's face, but the
    // snake still dies below.
    if (DudavIzave* killer = DudavIzaveSnakeManager::GetDudavIzaveByID(killerID)) {
        snake.SetEnemyAndSendDiamond(*killer);
        killer->PassMove();
        MatchNotices::FaceShown.Raise(killerID, MatchNotices::kKillerFace, 1);
    }
    snake.Remote_HeadDie();
    // A report that names the own snake as its own killer raises no notice.
    if (snake.IsOwn() && killerID != snake.playerID)
        MatchNotices::OwnSnakeKilled.Raise(killerID);
}

void ApplyLife(DudavIzave& snake, const GamerPacket& gamer) {
    if (HasFlag(gamer.State, EGamerState::Die)) {
        // A listener that fails must not make the snake die again with the next packet.
        if (!snake.IsDie())
            snake.Guarded([&] { ShowDeath(snake, gamer.KillerID); });
        snake.playerSnakeStatus |= DudavIzave::die;
    } else if (snake.HasStatus(DudavIzave::destroy)) {
        // Revival waits for the destroy status. A living report for a snake that is only marked as
        // dead changes nothing here, and a later packet tries again.
        snake.Remote_RebootSnake(Hub::ExMath2Engine(gamer.HeadPos), Hub::GetModelNameFromHeroID(gamer.SkinID));
        snake.ReSetBornEffect();
    }
}

void ApplyStates(DudavIzave& snake, EGamerState state) {
    // God is tested first, so a state that carries both flags counts as God. The packet's
    // Invisible is the view's Invincible.
    if (HasFlag(state, EGamerState::God)) {
        if (Follow(snake, DudavIzave::God, true))
            snake.OnGod();
    } else if (HasFlag(state, EGamerState::Invisible)) {
        if (Follow(snake, DudavIzave::Invincible, true))
            snake.OnInvincible();
    } else if (Follow(snake, DudavIzave::God | DudavIzave::Invincible, false)) {
        snake.OffInvincibleAndGod();
    }
    // Follow must run even when the jump is over: it clears the flag, without which the next jump
    // would look like a repeat. Only the start of a jump has a call, while SpeedUp below has one
    // for each direction.
    if (const bool jumps = HasFlag(state, EGamerState::Jump); Follow(snake, DudavIzave::Jump, jumps) && jumps)
        snake.OnJump();
    if (const bool speeds = HasFlag(state, EGamerState::SpeedUp); Follow(snake, DudavIzave::SpeedUp, speeds))
        speeds ? snake.OnSpeedUp() : snake.OffSpeedUp();
}

} // namespace

DudavIzave* DudavIzaveSnakeManager::GetDudavIzaveByID(std::uint8_t id, const std::vector<Handle<DudavIzave>>& snakes) {
    for (DudavIzave* snake : snakes)
        if (snake && snake->playerID == id)
            return snake;
    // At most one view can match, since InitSnake refuses a slot that is already in the list.
    return nullptr;
}

SceneObject* DudavIzaveSnakeManager::GetDudavIzaveHeadByID(std::uint8_t id) {
    const DudavIzave* snake = GetDudavIzaveByID(id);
    return snake ? snake->Head() : nullptr;
}

void DudavIzaveSnakeManager::OnStart() {
    // Static members outlive the scene, so the flag and the list of an earlier match are reset
    // first. InitSnake needs the empty list to recognise repeated slots.
    isInit = false;
    currentRoomPlayer.clear();
    SkinData::LoadAll();
    if (Hub::IsOffline()) {
        // Offline this is the only name entered, so the views of other slots are called "COM".
        nameList[MainCaculate::kPlayerSlot] = Account::Current().Info.Name;
        InitSnake();
        return;
    }
    nameList = World::GameServer()->_Lobby->PlayerNameList;
    World::GameServerEvents()->onDeleteArenaPlayers.Add(this, &DudavIzaveSnakeManager::DeleteUnloadedPlayers);
    World::GameServerEvents()->onToArenaStartGame.Add(this, [this] {
        // The listener removes itself at once, so one subscription answers a single start. It
        // raises the hub's start only if the own snake is known by then.
        World::GameServerEvents()->onToArenaStartGame.RemoveAll(this);
        if (gSnake)
            Hub::FireStartGame();
    });
    InitSnake();
    // Loading is reported as complete only after the views have been made.
    if (const auto handshake = World::GameServer()->_Network->ToArenaHandler)
        handshake->SendLoading(100);
}

EnterArenaPacket DudavIzaveSnakeManager::ArenaPacket() const {
    return Hub::IsOffline() ? MainCaculate::Inst->ArenaPacket() : World::GameServer()->Gamers;
}

void DudavIzaveSnakeManager::InitSnake() {
    // ArenaPacket returns a copy. Looping directly over its member keeps the whole copy alive
    // until the loop ends.
    for (const std::optional<GamerPacket>& gamer : ArenaPacket().Gamers) {
        // The search covers the views made so far, so the earlier entrant wins: slots 3, 5, 3 give
        // two views.
        if (!gamer || GetDudavIzaveByID(gamer->PlayerSlot))
            Log::Warning("Dropped an entrant that is absent or repeats a slot");
        else
            CreateNewCharacter(*gamer);
    }
    if (currentRoomPlayer.empty())
        return Log::Error("The arena packet has no entrants");
    // The place of the first entrant is the yardstick for the match start: GamerInfoOperate_Snake
    // waits until the first reported head has left it.
    initPos = currentRoomPlayer.front()->bornPos;
    FindOwnSnake();
}

void DudavIzaveSnakeManager::CreateNewCharacter(const GamerPacket& gamer) {
    // The component belongs to this manager's scene object; the list only refers to it by handle.
    auto& snake = Object().Add<DudavIzave>();
    const auto name = nameList.find(gamer.PlayerSlot);
    if (!HasFlag(gamer.State, EGamerState::Die))
        snake.playerSnakeStatus = DudavIzave::normal;
    snake.bornPos = Hub::ExMath2Engine(gamer.HeadPos);
    snake.bornAng = kForward;
    snake.playerNickname = name != nameList.end() ? name->second : "COM";
    snake.playerID = gamer.PlayerSlot;
    snake.playerModelName = Hub::GetModelNameFromHeroID(gamer.SkinID);
    snake.playerDiamond = gamer.DiamondValue;
    currentRoomPlayer.emplace_back(&snake);
    Log::Debug("Snake {} \"{}\": skin {}, at ({}, {}), state {}, {} diamonds", snake.playerID, snake.playerNickname,
               gamer.SkinID, snake.bornPos.x, snake.bornPos.z, static_cast<int>(gamer.State), gamer.DiamondValue);
}

void DudavIzaveSnakeManager::FindOwnSnake() {
    // Slot 255 means that the own slot is not known yet. Each retry reads the arena packet afresh,
    // so it notices a slot that has been filled in since.
    const auto currentPlayerID = static_cast<std::uint8_t>(ArenaPacket().Slot);
    if (currentPlayerID == kNoSlot)
        CallLater("FindOwnSnake", 0.2f, &DudavIzaveSnakeManager::FindOwnSnake);
    else if ((gSnake = GetDudavIzaveByID(currentPlayerID)))
        Hub::FireStartGame();
    else
        Log::Error("The arena has no snake in the own slot {}", currentPlayerID);
}

void DudavIzaveSnakeManager::DeleteUnloadedPlayers(const Bytes& slots) {
    // Unsubscribing first makes this a single answer per subscription. The listed snakes are gone
    // before readiness is sent.
    World::GameServerEvents()->onDeleteArenaPlayers.RemoveAll(this);
    RMGamerOperate(slots);
    // The match-start rule compares with whoever is first now.
    if (!currentRoomPlayer.empty())
        initPos = currentRoomPlayer.front()->bornPos;
    if (const auto handshake = World::GameServer()->_Network->ToArenaHandler)
        StartRoutine(handshake->SendReady());
}

void DudavIzaveSnakeManager::OnFrame() {
    // The argument is the age of the last gamer-info packet. Before the first one NTime is 0, so
    // it is the whole of the current time.
    PinTest::PinUpdate(static_cast<float>(Time::Now() - NTime));
}

void DudavIzaveSnakeManager::GamerInfoOperate_Snake(const GamersPacket& packet) {
    // Noted before the early returns, so that an empty packet, or one after the end, still counts
    // as an arrival.
    NTime = Time::Now();
    if (Hub::isEndGame)
        return;
    if (packet.Gamers.empty())
        return Log::Warning("Dropped a gamer-info packet without gamers");
    // Both places went through ExMath2Engine, so an unmoved head compares equal. The test assumes
    // that the packet's first gamer is also the first in currentRoomPlayer.
    if (const auto& first = packet.Gamers.front();
        !isInit && first && !Hub::IsSamePlace(Hub::ExMath2Engine(first->HeadPos), initPos)) {
        isInit = true;
        DudavIzaveBridge::startGame();
        Hub::Snake_GameStart();
    }

    // One bit for each 8-bit slot. The first state of a slot wins: with slots 2, 7, 2 the third
    // entry is dropped.
    std::bitset<256> seen;
    for (const std::optional<GamerPacket>& gamer : packet.Gamers) {
        if (!gamer || seen[gamer->PlayerSlot]) {
            Log::Warning("Dropped a gamer state that is absent or repeats a slot");
            continue;
        }
        seen.set(gamer->PlayerSlot);
        if (DudavIzave* snake = GetDudavIzaveByID(gamer->PlayerSlot)) {
            snake->Remote_Snake(*gamer);
            ApplyLife(*snake, *gamer);
            ApplyStates(*snake, gamer->State);
        }
    }
}

void DudavIzaveSnakeManager::RMGamerOperate(const Bytes& slots) {
    for (const std::uint8_t slot : slots) {
        DudavIzave* snake = GetDudavIzaveByID(slot);
        if (!snake)
            continue;
        Log::Debug("Pp_DestroySnake:{}", slot);
        // The view leaves the list before it is destroyed, which keeps the list free of empty
        // entries. A slot given twice finds no snake the second time and is skipped.
        std::erase(currentRoomPlayer, snake);
        if (GamePlayStatistics::_)
            GamePlayStatistics::_->RemovePlayerRank(slot);
        snake->RemoveNow();
    }
}

} // namespace Vyperon
