/*
 * Turns match packets into the leaderboard, the pot, the storm's boundary and the bounces of
 * obstacles. Gamer reports fill the rows by slot and have them sorted; the result then writes
 * stakes by position, so it relies on the order which the last sort left. The pot and the boundary
 * are static values that the terrain reads and eases towards. Obstacles are indexed once at
 * creation, and bounce events find them by number.
 */
#include "match/world/score_and_environment.h"

#include "combat/stages/monster_manager.h"
#include "engine/core/text.h"
#include "engine/render/animation.h"
#include "engine/scene/scenes.h"
#include "match/world/game_play_statistics.h"
#include "match/world/match_notices.h"
#include "match/world/world_manager.h"

namespace Vyperon {

using Hub = DudavIzaveWorldManager;

void DudavIzaveScoreManager::GamerInfoOperate_Score(const VyperPacket::GamersPacket& packet) {
    if (Hub::CurrentRoomType == Hub::RoomType::Practice)
        return;
    GamePlayStatistics& board = *GamePlayStatistics::_;
    for (int index = 0; index < std::ssize(packet.Gamers); ++index) {
        const auto& gamer = packet.Gamers[index];
        // The raid's monsters are no rivals.
        if (gamer && MonsterManager::IsMonsterID(gamer->PlayerSlot))
            continue;
        // A gamer without a snake is skipped but still uses up its index: entries present, absent,
        // present give room indexes 0 and 2.
        if (const DudavIzave* snake = gamer ? Hub::GetDudavIzaveFromID(gamer->PlayerSlot) : nullptr)
            board.SetLeaderBoard({.id = gamer->PlayerSlot,
                                  .nickname = snake->playerNickname,
                                  .skinName = Hub::GetModelNameFromHeroID(gamer->SkinID),
                                  .diamond = gamer->DiamondValue,
                                  .roomIndex = index});
    }
    board.SortLeaderboard();
}

// Stakes go to the rows by position, not by slot.
void DudavIzaveScoreManager::GameResultOperate(const VyperPacket::GameResultPacket& packet) {
    GamePlayStatistics& board = *GamePlayStatistics::_;
    const auto& rows = board.currentLeaderBoardList;
    int row = 0;
    // The final row tells whether the stakes reached the whole board. With 4 rows and 3 gamers it
    // stops at 3, and the pot keeps its old value.
    for (; row < std::ssize(rows) && row < std::ssize(packet.Gamers) && packet.Gamers[row]; ++row)
        board.SetLeaderBoard(row, packet.Gamers[row]->Stake);
    if (row == std::ssize(rows))
        ServerBounce = packet.BonusValue;

    Guarded(Hub::Score_TimeUp);
    // From here on the snake manager ignores gamer states and only notes when they came.
    Hub::isEndGame = true;
    if (!rows.empty())
        MatchNotices::FaceShown.Raise(rows.front().id, MatchNotices::kWinnerFace, 1);
}

void DudavIzaveEnivormentManager::OnCreated() {
    ServerBoundary = kFirstBoundary;
    for (SceneObject* obstacle : Scenes::FindAllWithTag("Obstacle")) {
        const std::string& name = obstacle->Name();
        // A name such as "12_Rock" yields "12"; one of digits alone is taken whole, because the
        // search then returns npos.
        const auto id = ParseNumber<std::uint32_t>(name.substr(0, name.find_first_not_of("0123456789")));
        if (id && Hub::IsOffline())
            obstacle->SetActive(false); // only a server makes snakes bounce
        else if (id)
            obstacles[*id] = obstacle->Get<Animation>();
    }
}

void DudavIzaveEnivormentManager::EnivormentOperate(const VyperPacket::EnvironmentPacket& environment) {
    // An infinite radius would spread into the terrain's eased distance, which could not come back
    // from it, so the last finite one stays.
    if (std::isfinite(environment.Boundary))
        ServerBoundary = environment.Boundary;
}

void DudavIzaveEnivormentManager::GameEventOperate(const GameEvents& events) {
    for (const std::shared_ptr<GameEvent>& event : events) {
        if (!event || event->eventCode != GameEventCode::BOUNCE)
            continue;
        // The cast throws std::bad_cast if an event with the BOUNCE code is of another type.
        const auto obstacle = obstacles.find(dynamic_cast<const BounceEvent&>(*event).obstacleID);
        if (obstacle == obstacles.end() || !obstacle->second)
            continue;
        Animation& animation = *obstacle->second;
        Hub::FirePlayerObstacle(Contains(animation.Object().Name(), "H0001") ? 0 : 1);
        animation.Play("Hit_01");
        animation.CrossFadeQueued("Idle_01");
    }
}

} // namespace Vyperon
