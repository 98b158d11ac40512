/*
 * Moves announced monster ids into a list of snake handles and passes requests about monsters to
 * the server. An id waits in WaitingList until the room holds its snake. The request methods
 * change no local state and do nothing while the message sender is absent.
 */
#include "combat/stages/monster_manager.h"

#include "combat/channel/send_message.h"
#include "match/snake/dudav_izave.h"
#include "match/world/snake_manager.h"
#include "network/packets/direction.h"

#include <numbers>

namespace Vyperon {

void MonsterManager::AddMonsterList(int id) {
    WaitingList.push_back(id);
    IsUpdateMonsterList = true;
}

void MonsterManager::NewMonster(const std::string& skinName, const Vec3& position) const {
    if (const auto sender = RUDP_GamePlay_SendMessage::Instance)
        sender->CN_NewMonster(skinName, position);
}

void MonsterManager::ResurrectionMonster(const DudavIzave& snake, const Vec3& position) const {
    if (const auto sender = RUDP_GamePlay_SendMessage::Instance)
        sender->CN_SetPlayerResurrection(snake.playerID, position);
}

void MonsterManager::NearTarget(const DudavIzave& snake, const SceneObject& target) const {
    const SceneObject* head = snake.Head();
    const auto sender = RUDP_GamePlay_SendMessage::Instance;
    if (!head || !sender)
        return;
    if (const auto sector = Sector(head->Position(), target.Position()))
        sender->CN_SetPlayerDirect(snake.playerID, *sector);
}

std::optional<int> MonsterManager::Sector(const Vec3& from, const Vec3& to) {
    if (from.x == to.x && to.z <= from.z)
        return std::nullopt;
    double degrees =
        std::atan2(static_cast<double>(to.z) - from.z, static_cast<double>(to.x) - from.x) * 180 / std::numbers::pi;
    if (degrees < 0)
        degrees += 360;
    constexpr int kCount = Controller::Direction::kCount;
    // 355 degrees rounds to step 32, and the remainder turns that into step 0, the same heading.
    return Math::RoundToInt(degrees / Controller::Direction::kStepDegrees) % kCount;
}

void MonsterManager::OnFrame() {
    if (!IsUpdateMonsterList)
        return;
    // The flag drops only on a pass that starts with an empty list, so ids the room does not hold
    // yet are looked up again each frame.
    if (WaitingList.empty())
        IsUpdateMonsterList = false;
    for (auto waiting = WaitingList.rbegin(); waiting != WaitingList.rend();) {
        const int id = *waiting;
        // Without the range check the cast would wrap 357 to 101 and find another snake.
        DudavIzave* snake =
            id >= 0 && id <= 255 ? DudavIzaveSnakeManager::GetDudavIzaveByID(static_cast<std::uint8_t>(id)) : nullptr;
        if (!snake) {
            ++waiting;
            continue;
        }
        Monsters.emplace_back(snake);
        // Taking 102 out of 101, 102, 103 makes erase return the place of 103, and the reverse
        // iterator built from it reads 101 next.
        waiting = std::make_reverse_iterator(WaitingList.erase(std::next(waiting).base()));
    }
}

} // namespace Vyperon
