// The raid on its map, with the texts that the client sends kept.
#pragma once

#include "combat/stages/artillery.h"
#include "combat/stages/monster_manager.h"
#include "combat/stages/scene_event_m301.h"
#include "tests/combat/combat_test.h"

namespace Vyperon {

class Raid : public CombatTest {
protected:
    static constexpr int kMonster = 104;

    // The first two are players, the others monsters; slot 0 is the own one. `prepare` runs once the engine does.
    explicit Raid(std::vector<int> slots = {0, 1, kMonster}, const std::function<void()>& prepare = {}) {
        if (prepare)
            prepare();
        for (const int slot : slots)
            rig.gamers.push_back(rig.Gamer(slot, slot < 100 ? Vec3(2.0f * slot, 0, -15) : Vec3(slot - 100, 0, 20)));
        rig.Enter(Room::Game1, "GamePlay_H_M301");
        engine.Run(2.1);
        rig.Send(Key::GameStart, true);
        DudavIzaveWorldManager::Snake_GameStart();
        RUDP_GamePlay_SendMessage::Instance->Output = &sent;
        engine.Run(0.1);
        sent.Take();
    }

    static MonsterManager& Monsters() { return *MonsterManager::Instance; }

    static SceneEvent_M301& Script() { return *SceneEvent_M301::Instance; }
    static Artillery& Cannon(int index) { return *Script().Artillery.at(index)->Get<Artillery>(); }
    static Vec3 PlaceOf(int index) { return Script().Artillery.at(index)->Position(); }

    // The server moves the snake there at once.
    void Put(int index, const Vec3& place) {
        rig.gamers.at(index).HeadPos = DudavIzaveWorldManager::ExMath2Engine(place);
        rig.SendStates();
    }

    // Steps the engine's clock by physics steps, with the server's reports every half second; stops early once `until`
    // holds.
    void Step(double seconds, const std::function<bool()>& until = {}) {
        for (double played = 0; played < seconds; played += Time::kPhysicsStepSeconds) {
            if (++steps_ % 25 == 0) {
                rig.SendStates();
                rig.Send(Key::Environment, 30.0f);
                rig.Send(Key::DropItem, VyperPacket::DropItemPacket{});
            }
            engine.Run(Time::kPhysicsStepSeconds);
            if (until && until())
                return;
        }
    }

    // The door closes as the match begins, and its end starts the first fight.
    void StartFirstFight() {
        Step(6, [] { return Script().IsControlMonster; });
        ASSERT_TRUE(Script().IsControlMonster);
    }

    void Announce(int slot) {
        Say(fmt::format("DP_NewMonster:{}", slot));
        engine.Run(0.02);
    }

    // What was sent since the last call that starts so.
    std::vector<std::string> Taken(std::string_view start) {
        std::vector<std::string> texts = sent.Take();
        std::erase_if(texts, [&](const std::string& text) { return !text.starts_with(start); });
        return texts;
    }

private:
    int steps_ = 0;
};

} // namespace Vyperon
