// Owns the match's snake views: makes one for each entrant, and turns every gamer-info packet into their calls.
#pragma once

#include "match/snake/dudav_izave.h"

namespace Vyperon {

class DudavIzaveSnakeManager final : public Component {
public:
    // The own snake, once it has been found.
    static inline Handle<DudavIzave> gSnake;
    // In the order of the arena packet. No entry is empty while the match scene lives.
    static inline std::vector<Handle<DudavIzave>> currentRoomPlayer;
    // Whether the snakes have begun to move.
    static inline bool isInit = false;

    static DudavIzave* GetDudavIzaveByID(std::uint8_t id) { return GetDudavIzaveByID(id, currentRoomPlayer); }
    static DudavIzave* GetDudavIzaveByID(std::uint8_t id, const std::vector<Handle<DudavIzave>>& snakes);
    // Null also while the snake has no segments.
    static SceneObject* GetDudavIzaveHeadByID(std::uint8_t id);

    void GamerInfoOperate_Snake(const VyperPacket::GamersPacket& packet);
    void RMGamerOperate(const Bytes& slots);

    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override { currentRoomPlayer.clear(); }

private:
    VyperPacket::EnterArenaPacket ArenaPacket() const;
    void InitSnake();
    void CreateNewCharacter(const VyperPacket::GamerPacket& gamer);
    void FindOwnSnake();
    void DeleteUnloadedPlayers(const Bytes& slots);

    std::map<int, std::string> nameList;
    Vec3 initPos;
    double NTime = 0; // of the last gamer-info packet
};

} // namespace Vyperon
