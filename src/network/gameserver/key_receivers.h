// Small scene components that each follow one key of the match feed.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "network/framework/scene_operation_handler.h"
#include "network/gameserver/receivers.h"

namespace Vyperon {

// Counts the packet numbers that were skipped, for diagnosis.
class PacketLoseDetector final : public Component, public IDataReceiver {
public:
    ByteCode SwitchCode() const override { return VyperPacket::kPacketNumberKey; }
    void GameDataReceive(const Value& value) override;

    int PacketNumber = 0;
    std::int64_t LoseCount = 0;
};

// A floor of blocks that the server first marks and then removes.
class TerrainTriggerHandler final : public Component, public IDataReceiver {
public:
    Template block;
    float yOffset = -0.7f;
    float gridWidth = 5, gridHeight = 5;
    int gridXCount = 3, gridYCount = 3;
    std::shared_ptr<Material> WarningMat;
    VY_FIELDS(block, yOffset, gridWidth, gridHeight, gridXCount, gridYCount, WarningMat)

    void OnStart() override;
    ByteCode SwitchCode() const override { return VyperPacket::EServerGameCode::Env_TerrainTrigger; }
    void GameDataReceive(const Value& value) override;

private:
    std::map<int, Handle<SceneObject>> grids;
};

// Brings the terrain key to its receiver through the operation-handler model, without the match feed.
class GameLogicOperationHandler final : public Orvel::SceneOperationHandler {
public:
    void OnStart() override;
    ByteCode OperationCode() const override { return EOperationCode::GameLogic; }
    void Handle(Orvel::IGamePeer& peer, const Payload& payload) override;

private:
    std::map<std::uint8_t, std::vector<Vyperon::Handle<IDataReceiver>>> receivers;
};

} // namespace Vyperon
