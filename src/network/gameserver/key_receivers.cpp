/*
 * Lets scene components act on single keys of a payload. One counts gaps in the packet numbers,
 * one builds a floor and removes its blocks on command, and one looks up the floor's receiver at
 * the start and passes it the values of its key.
 */
#include "network/gameserver/key_receivers.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "network/packets/records.h"

namespace Vyperon {

void PacketLoseDetector::GameDataReceive(const Value& value) {
    const int number = value.Get<int>();
    // Going from 5 to 8 adds 8 - 5 - 1 = 2, for 6 and 7. A repeated or older number gives a
    // negative gap, which counts as 0. The 64-bit operand keeps the subtraction from overflowing.
    LoseCount += std::max<std::int64_t>(0, std::int64_t{number} - PacketNumber - 1);
    PacketNumber = number;
}

void TerrainTriggerHandler::OnStart() {
    for (int id = 0; id < gridXCount * gridYCount; ++id) {
        const int column = id % gridXCount, row = id / gridXCount;
        // In a grid of three columns and a width of 5, id 5 is column 2, row 1, which gives the
        // offsets 5 and 0. The - 1 puts the middle block of a 3 by 3 grid at zero.
        grids[id] = &Instantiate(block, Vec3(gridWidth * (column - 1), yOffset, gridHeight * (row - 1)));
    }
}

void TerrainTriggerHandler::GameDataReceive(const Value& value) {
    const auto& trigger = value.Get<VyperPacket::TerrainTriggerPacket>();
    const auto found = grids.find(trigger.GridId);
    SceneObject* grid = found != grids.end() ? found->second.Get() : nullptr;
    if (trigger.TriggerType == VyperPacket::ETerrainTrigger::Fall) {
        if (!grid)
            return Log::Warning("The grid[{0}] not found.", trigger.GridId);
        grid->Destroy();
        grids.erase(found);
    } else if (auto* renderer = grid && WarningMat ? grid->Get<Renderer>() : nullptr) {
        renderer->material = WarningMat;
        Log::Debug("Set material.");
    }
}

void GameLogicOperationHandler::OnStart() {
    const ByteCode terrainKey = VyperPacket::EServerGameCode::Env_TerrainTrigger;
    for (IDataReceiver* receiver : Scenes::FindAllOfType<IDataReceiver>()) {
        if (receiver->OperationCode() == OperationCode() && receiver->SwitchCode() == terrainKey) {
            receivers[terrainKey].emplace_back(receiver);
            return;
        }
    }
    Log::Error("Cannot found receiver");
}

void GameLogicOperationHandler::Handle(Orvel::IGamePeer&, const Payload& payload) {
    for (const auto& [key, value] : payload)
        if (const auto list = receivers.find(key); list != receivers.end())
            for (IDataReceiver* receiver : list->second)
                if (receiver)
                    receiver->GameDataReceive(value);
}

} // namespace Vyperon
