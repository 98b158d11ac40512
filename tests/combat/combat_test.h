// The real match scene with its skills, where every combat text that the client sends is kept.
#pragma once

#include "combat/channel/on_message.h"
#include "combat/channel/send_message.h"
#include "combat/skills/skill_base.h"
#include "match/snake/dudav_izave.h"
#include "tests/combat/active_skills.h"
#include "tests/match/match_test.h"

namespace Vyperon {

struct SentTexts : IPlayerOutput {
    void SendInput(float) override {}
    void SendInput(VyperPacket::Skill::Category) override {}
    void Rebirth(int) override {}
    void UseItem() override {}
    void Broadcast(const std::string&) override {}
    void Send(const std::string& data) override { texts.push_back(data); }

    // What was sent since the last call.
    std::vector<std::string> Take() { return std::exchange(texts, {}); }

    std::vector<std::string> texts;
};

class CombatTest : public MatchTest {
protected:
    static constexpr double kReportSeconds = 0.5;

    // The three snakes of MatchTest, on their sides, with their slots loaded.
    void EnterAndStart() {
        EnterWithThreeSnakes();
        rig.Send(Key::GameStart, true);
        // As when the first head leaves its place.
        DudavIzaveWorldManager::Snake_GameStart();
        RUDP_GamePlay_SendMessage::Instance->Output = &sent;
        engine.Run(1.1);
    }

    void Say(const std::string& text) { rig.Send(Key::PureData, text); }

    // Steps the match as the server keeps it going, with the snakes where they are.
    void Play(double seconds) {
        for (double played = 0; played < seconds; played += kReportSeconds) {
            rig.SendStates();
            rig.Send(Key::Environment, 30.0f);
            rig.Send(Key::DropItem, VyperPacket::DropItemPacket{});
            engine.Run(kReportSeconds);
        }
    }

    SentTexts sent;
};

} // namespace Vyperon
