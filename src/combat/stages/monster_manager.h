// Keeps the room's monsters, and asks the server to bring them, bring them back and steer them. Monsters are snakes
// like any other; only the client of the room's first player steers them.
#pragma once

#include "engine/scene/scene_object.h"

namespace Vyperon {

class DudavIzave;

class MonsterManager final : public Component {
public:
    static inline Handle<MonsterManager> Instance;
    // The raid's server gives its monsters these ids.
    static constexpr int kFirstMonsterID = 101, kMonsterIDCount = 10;

    // Only on the raid's map, where the manager is.
    static bool IsMonsterID(int id) {
        return Instance && id >= kFirstMonsterID && id < kFirstMonsterID + kMonsterIDCount;
    }

    // In the order they were found in the room. A monster that dies stays in the list.
    std::vector<Handle<DudavIzave>> Monsters;
    // Ids that the server announced and the room does not hold yet.
    std::vector<int> WaitingList;
    bool IsUpdateMonsterList = false;

    // The id of a "DP_NewMonster" text.
    void AddMonsterList(int id);
    void NewMonster(const std::string& skinName, const Vec3& position) const;
    void ResurrectionMonster(const DudavIzave& snake, const Vec3& position) const;
    // Turns the snake towards the target once; a dead snake is left alone.
    void NearTarget(const DudavIzave& snake, const SceneObject& target) const;

    // The 32-step heading from one place to another on the ground, or none when the target is straight behind along
    // the z axis, or the same place.
    static std::optional<int> Sector(const Vec3& from, const Vec3& to);

    void OnCreated() override { Instance = this; }
    void OnFrame() override;
};

} // namespace Vyperon
