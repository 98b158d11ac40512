/*
 * Plays a match with a behaviour tree. GameStart subscribes to the match's packets, which feed the
 * simulator, and loads a brain. Each GameUpdate then advances that picture, copies values from it
 * to the blackboard and runs the tree. The own snake is found late, through the "Self" value that
 * a gamers packet leaves on the blackboard. Reset drops everything that belongs to the match.
 */
#include "bots/ai_bot_entity.h"

#include "bots/brain_files.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Vyperon::Bots {

void AIBotEntity::LoadBrainBuffer(std::string_view buffer) {
    const auto bytes = FromBase64(buffer);
    if (!bytes)
        throw BrainError("the brain is not Base64");
    AIBrainUtilities::Import(builder, &BrainCache, *bytes);
}

bool AIBotEntity::Import(const std::string& path) {
    try {
        const auto file = ReadFile(path);
        if (!file)
            throw BrainError("there is no such file");
        if (Contains(path, ".brain"))
            AIBrainUtilities::Import(builder, &BrainCache, *file);
        else if (Contains(path, ".tbrain"))
            LoadBrainBuffer(*file);
        else if (Contains(path, ".json"))
            AIBrainUtilities::FromJson(builder, &BrainCache, *file);
        else
            throw BrainError("a brain's name holds .brain, .tbrain or .json");
        return true;
    } catch (const BrainError& error) {
        // Nodes read before the failure are still in the builder here; LoadBrain throws them away.
        Log::Warning("{}: {}", path, error.what());
        return false;
    }
}

void AIBotEntity::LoadBrain() {
    bool isLoaded = false;
    // An empty variable counts as unset. One that is set but unreadable does not fall back to the
    // file: the bot then has no brain from this load.
    if (const char* buffer = std::getenv("BrainBuffer"); buffer && *buffer) {
        try {
            LoadBrainBuffer(buffer);
            isLoaded = true;
        } catch (const BrainError& error) {
            Log::Warning("BrainBuffer: {}", error.what());
        }
    } else {
        isLoaded = Import(importPath);
        fmt::print("{}\n", isLoaded ? "Read brain file : " + importPath : "Read brain file failed.");
    }
    if (isLoaded)
        tree = builder.Build();
    else
        builder = {};
}

void AIBotEntity::Subscribe(IPlayerInput& input) {
    // Every handler is added under this object, so destroying it, through Reset or the next
    // emplace, ends the subscriptions of the match.
    const Tracked* match = &match_.emplace();
    input.onReceiveGamerInfo.Add(match, [this](const VyperPacket::GamersPacket& packet) {
        simulator.BuildGamers(packet);
        // GameStart writes SlotID before it subscribes, so the slot is known when the first packet
        // comes. Player() stops looking once it holds a snake, so a later "Self" does not replace
        // the one in use until Reset.
        if (std::uint8_t slot; BrainCache.TryGetValue("SlotID", slot))
            BrainCache.SetValue("Self", simulator.GetPlayer(slot));
    });
    input.onReceiveDropItem.Add(match, [this](const auto& packet) { simulator.BuildDropItems(packet); });
    input.onReceiveEnvironment.Add(match, [this](const auto& packet) { simulator.SetBoundary(packet.Boundary); });
    input.onReceiveCountDown.Add(match, [this](int seconds) { BrainCache.SetValue("CountDown", seconds); });
}

void AIBotEntity::GameStart(const Account&, int slot, BotEvents bot) {
    slotId = static_cast<std::uint8_t>(slot);
    output_ = &bot.output;
    BrainCache.SetValue("SlotID", slotId);
    Subscribe(bot.input);
    LoadBrain();
    BrainCache.SetValue("Simulator", &simulator);
    BrainCache.SetValue("PlayerOutput", output_);
    BrainCache.SetValue("DebugDrawer", debugDrawer);
}

void AIBotEntity::GameUpdate(TimeSpan time) {
    const auto seconds = static_cast<float>(time.TotalSeconds());
    simulator.Update(seconds);
    BrainCache.SetValue("Boundary", simulator.Boundary());
    BrainCache.SetValue("Wall", simulator.Wall());

    // Until the own snake is known, only the boundary and the wall are published, and the brain
    // does not run.
    SimSnakePlayer* self = Player();
    if (!self)
        return;
    BrainCache.SetValue("Diamond", self->Stake());
    BrainCache.SetValue("HeadPosition", self->HeadPos());
    BrainCache.SetValue("Velocity", self->Velocity());
    BrainCache.SetValue("BodyLength", self->BodyLength());
    try {
        // An exception from a node ends this frame alone: EndFrameRefresh is skipped, and the next
        // update runs the tree again.
        if (tree)
            tree->Run(this, seconds);
        self->EndFrameRefresh();
    } catch (const std::exception& error) {
        Log::Debug("A bot's frame ended early: {}", error.what());
    }
}

void AIBotEntity::Reset() {
    // The subscriptions go first, so that no handler touches the rest while it is being cleared.
    match_.reset();
    output_ = nullptr;
    player = nullptr;
    tree = nullptr;
    builder = {};
    BrainCache.Clear();
    simulator.Reset();
}

SimSnakePlayer* AIBotEntity::Player() {
    // TryGetValue fills the member itself, so this branch is taken once for a snake and the state
    // handler is added only once. Without a match there is no owner for the handler, hence the
    // test of match_.
    if (!player && match_ && BrainCache.TryGetValue("Self", player))
        player->OnStateChanged.Add(&*match_, [this](EGamerState last, EGamerState now) { ChangeState(last, now); });
    return player.get();
}

const SimSnakePlayer& AIBotEntity::OwnSnake() const {
    if (!player)
        throw BrainError("the bot has no snake yet");
    return *player;
}

// Throws instead of returning a null that the Send methods would use. Output is there from
// GameStart until Reset.
IPlayerOutput& AIBotEntity::Output() const {
    if (!output_)
        throw BrainError("the bot is in no match");
    return *output_;
}

void AIBotEntity::ChangeState(EGamerState last, EGamerState current) {
    BrainCache.SetValue("CurrentState", current);
    BrainCache.SetValue("RecentState", last);
}

SimObjects AIBotEntity::SearchItem(const Vector3& position, float range, EItemFilter) const {
    return simulator.SearchInRange(CollisionGroup::Item, position, range);
}

SimObjects AIBotEntity::SearchPlayer(const Vector3& position, float range, ESnakeFilter filter) const {
    return simulator.SearchInRange(CollisionGroup::Player, position, range,
                                   [=](const ISimObject& part) { return Simulator::CheckSnakeBody(&part, filter); });
}

} // namespace Vyperon::Bots
