// A bot that plays a match in the user's place. It keeps a picture of the match, publishes it on a blackboard, and runs
// a brain once a frame. A scene hands one to the game-server client through a SceneBotProxy.
#pragma once

#include "bots/nodes/leaf_node.h"
#include "bots/world/simulator.h"
#include "network/packets/player_io.h"

namespace Vyperon::Bots {

class AIBotEntity final : public IBotProxy, public IAIBot {
public:
    // Both must outlive the bot.
    explicit AIBotEntity(Simulator& simulator, IDebugDrawer* debugDrawer = nullptr)
        : simulator(simulator), debugDrawer(debugDrawer) {}

    AIMemory BrainCache;

    // The brain that GameStart loads, unless the environment variable BrainBuffer holds one.
    void SetImportPath(std::string path) { importPath = std::move(path); }
    // Base64 of a binary brain. Throws BrainError.
    void LoadBrainBuffer(std::string_view buffer);
    // The form is chosen by the first of ".brain", ".tbrain" and ".json" that the path contains.
    bool Import(const std::string& path);

    void GameStart(const Account& account, int slotId, BotEvents bot) override;
    void GameUpdate(TimeSpan time) override;
    // Forgets the match: its picture, the blackboard, the brain, the own snake and the subscriptions.
    void Reset() override;

    int Id() const override { return slotId; }
    NodePointer Brain() const override { return tree; }
    Vector3 HeadPosition() const override { return OwnSnake().HeadPos(); }
    Vector3 Velocity() const override { return OwnSnake().Velocity(); }
    float Boundary() const override { return simulator.Boundary(); }
    float MaxBoundary() const override { return simulator.Wall(); }
    EGamerState CurrentState() const override { return OwnSnake().CurrentState(); }
    EGamerState RecentState() const override { return OwnSnake().LastState(); }
    SimObjects SearchItem(const Vector3& position, float range, EItemFilter filter) const override;
    SimObjects SearchPlayer(const Vector3& position, float range, ESnakeFilter filter) const override;
    bool CheckItemObject(const ISimObject* target, EItemFilter) const override {
        return simulator.ContainsItem(target);
    }
    bool CheckSnakeObject(const ISimObject* target, ESnakeFilter filter) const override {
        return Simulator::CheckSnakeBody(target, filter);
    }
    void SendDirect(float angle) override { Output().SendInput(angle); }
    void SendRebirth(int cost) override { Output().Rebirth(cost); }
    void SendSkill(VyperPacket::Skill::Category skill) override { Output().SendInput(skill); }

private:
    void Subscribe(IPlayerInput& input);
    void LoadBrain();
    // Null until the picture holds the own snake.
    SimSnakePlayer* Player();
    const SimSnakePlayer& OwnSnake() const;
    IPlayerOutput& Output() const;
    void ChangeState(EGamerState last, EGamerState current);

    Simulator& simulator;
    IDebugDrawer* debugDrawer;
    std::string importPath;
    std::uint8_t slotId = 0;
    IPlayerOutput* output_ = nullptr;
    BehaviourTreeBuilder builder;
    NodePointer tree;
    std::shared_ptr<SimSnakePlayer> player;
    // Owns the subscriptions of one match.
    std::optional<Tracked> match_;
};

} // namespace Vyperon::Bots
