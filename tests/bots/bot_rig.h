// A bot with a made-up match around it, for tests and benchmarks.
#pragma once

#include "bots/ai_bot_entity.h"
#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "userserver/account/account.h"

namespace Vyperon::Bots {

inline std::string ShippedBrainPath() {
    return InstallDirectory() / "assets" / Assets::Require("brains", "Forager");
}

// Stands on both sides of the bot: a test raises the input events as the server would, and what
// the bot sends back lands in the fields below.
struct BotRig : IPlayerInput, IPlayerOutput {
    void Start(std::string brainPath = {}) {
        bot.SetImportPath(std::move(brainPath));
        bot.Reset();
        bot.GameStart({}, 0, {*this, *this});
        // Raised after GameStart, which is what hands the bot this input.
        onReceiveEnvironment.Raise({30});
    }

    static VyperPacket::GamerPacket Gamer(int slot, float x, float z, int length = 4) {
        return {.PlayerSlot = static_cast<std::uint8_t>(slot),
                .HeadPos = {x, 0, z},
                .BodyInterval = 0.3f,
                .BodySizeRatio = 1,
                .Length = length};
    }

    // One server tick and one frame.
    void Tick(const std::vector<VyperPacket::GamerPacket>& gamers) {
        VyperPacket::GamersPacket packet;
        packet.Gamers.assign(gamers.begin(), gamers.end());
        // The states go in before the update, so the frame already works on them. At 0.04 s a
        // tick, a head that moves by 0.3 has a velocity of 0.3 / 0.04 = 7.5.
        onReceiveGamerInfo.Raise(packet);
        bot.GameUpdate(TimeSpan::FromSeconds(0.04));
    }

    void AddItem(std::uint32_t id, ItemType type, float x, float z) {
        onReceiveDropItem.Raise({.added = {VyperPacket::DropItemData{id, type, {x, 0, z}}}});
    }

    void SendInput(float angle) override { headings.push_back(angle); }
    void SendInput(VyperPacket::Skill::Category) override { ++skills; }
    void Rebirth(int) override { ++rebirths; }
    void UseItem() override {}
    void Broadcast(const std::string&) override {}
    void Send(const std::string&) override {}

    // Declared before the bot, which is built on it and so must be destroyed first.
    Simulator simulator;
    AIBotEntity bot{simulator};
    // Start does not clear these records, so they add up over the matches of one rig.
    std::vector<float> headings;
    int skills = 0, rebirths = 0;
};

} // namespace Vyperon::Bots
