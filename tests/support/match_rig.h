// Runs the real match scene without a login or a server, and feeds it payloads. Shared by tests and benchmarks.
#pragma once

#include "app/set_up.h"
#include "foundation/tables/tables.h"
#include "match/world/snake_manager.h"
#include "match/world/world_manager.h"
#include "network/gameserver/game_server.h"
#include "ui/framework/game_play_scene.h"
#include "ui/framework/ui_world.h"
#include "userserver/account/account.h"
#include "userserver/session/game_login.h"

#include "engine/scene/engine.h"

namespace Vyperon {

class MatchRig {
public:
    using GamerPacket = VyperPacket::GamerPacket;
    using Key = VyperPacket::EServerGameCode;

    explicit MatchRig(Engine& engine) : engine_(engine) {
        SetUpGame(engine);
        UserServer::Table.LoadShipped();
        Account::mAccount = std::make_shared<Account>();
        Account::mAccount->Info.Name = "Tester";
        for (const char* service : {"System", "GameServer", "UIWorld"})
            Instantiate(Template(service));
        World::GameLogin()->IsLogin = true;
    }

    static GamerPacket Gamer(int slot, const Vec3& place, int length = 8) {
        return {.PlayerSlot = static_cast<std::uint8_t>(slot),
                .SkinID = 1 + slot * 5 % 39,
                .HeadPos = DudavIzaveWorldManager::ExMath2Engine(place),
                .KillerID = VyperPacket::kNoKiller,
                .BodyInterval = 0.25f,
                .BodySizeRatio = 1,
                .Length = length};
    }

    // Loads a map. In a network room `gamers` are its entrants, and slot 0 is the own one. Without a user server the
    // windows of the match would ask it in vain for the account's figures, so they go unless `keepsHud` is set.
    void Enter(UIWorld::EJoinRoomType room = UIWorld::EJoinRoomType::Standard, const char* map = "GamePlay_H_M201") {
        UIWorld::JoinRoomType = room;
        World::GameServer()->Gamers = {0, States().Gamers};
        Scenes::Load(map);
        engine_.Run(0.06);
        if (const auto hud = UIWorld::UITheme_GamePlayScene(); hud && !keepsHud)
            hud->DestroyMe();
        feed_.AttachReceivers();
    }

    bool keepsHud = false;

    void Feed(const Payload& payload) { feed_.ServerCallback(payload); }
    void Send(ByteCode key, Value value) { Feed({{key, std::move(value)}}); }
    void SendStates() { Send(Key::GamerInfo, States()); }
    static DudavIzave& View(int slot) {
        return *Handle<DudavIzave>(DudavIzaveSnakeManager::GetDudavIzaveByID(static_cast<std::uint8_t>(slot)));
    }

    std::vector<GamerPacket> gamers;

private:
    VyperPacket::GamersPacket States() const {
        VyperPacket::GamersPacket packet;
        packet.Gamers.assign(gamers.begin(), gamers.end());
        return packet;
    }

    Engine& engine_;
    PacketHandler feed_{EOperationCode::GameLogic, nullptr};
};

// A busy match: long snakes that wind about the middle, and pellets that keep being eaten and replaced.
class CrowdedMatch : public MatchRig {
public:
    static constexpr int kPellets = 600;
    static constexpr int kLength = 80;

    CrowdedMatch(Engine& engine, int snakeCount, const char* map = "GamePlay_H_M201", bool withHud = false)
        : MatchRig(engine) {
        keepsHud = withHud;
        for (int slot = 0; slot < snakeCount; ++slot) {
            GamerPacket& gamer = gamers.emplace_back(Gamer(slot, PlaceOf(slot), kLength));
            gamer.BodySizeRatio = 1.8f;
            gamer.BodyInterval = 0.45f;
        }
        Enter(UIWorld::EJoinRoomType::Standard, map);
        for (int i = 0; i < kPellets; ++i)
            AddPellet();
        // Long enough for every body to unwind.
        for (int i = 0; i < 1000; ++i) {
            Feed();
            engine.Step(Time::kPhysicsStepSeconds);
        }
    }

    // What the server sends in one physics step.
    void Feed() {
        if (++steps_ % 2 == 0) {
            for (GamerPacket& gamer : gamers)
                gamer.HeadPos = DudavIzaveWorldManager::ExMath2Engine(PlaceOf(gamer.PlayerSlot));
            SendStates();
            Send(Key::Environment, 30.0f);
        } else if (steps_ % 10 == 1) {
            Send(Key::DropItem, VyperPacket::DropItemPacket{.removed = {nextPellet_ - kPellets}});
            AddPellet();
        }
    }

private:
    // Each snake keeps to a wavy circle of its own, at 2.2 units a second. The own one is in the midst of them.
    Vec3 PlaceOf(int slot) const {
        const float radius = 5 + static_cast<float>((slot + 9) % 20);
        const float way = static_cast<float>(steps_) * 2.2f * Time::kPhysicsStepSeconds;
        const float angle = way / radius + static_cast<float>(slot) * 2.4f;
        return Vec3(std::cos(angle), 0, std::sin(angle)) * (radius + 0.35f * std::sin(way));
    }

    void AddPellet() {
        const auto place = static_cast<float>(nextPellet_ % kPellets);
        const Vec3 position = Math::Euler(0, place * 137.5f, 0) * kForward * (28 * std::sqrt(place / kPellets));
        const auto type = nextPellet_ % 12 == 0   ? VyperPacket::ItemType::BigFood
                          : nextPellet_ % 25 == 1 ? VyperPacket::ItemType::Diamond
                                                  : VyperPacket::ItemType::SmallFood;
        Send(Key::DropItem,
             VyperPacket::DropItemPacket{.added = {VyperPacket::DropItemData{
                                             nextPellet_++, type, DudavIzaveWorldManager::ExMath2Engine(position)}}});
    }

    int steps_ = 0;
    std::uint32_t nextPellet_ = 0;
};

} // namespace Vyperon
