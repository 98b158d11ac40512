// The sending end of the combat text channel: what the skills hit, which skill the player uses, and the raid's requests
// to bring, place, dress, revive and steer snakes.
#pragma once

#include "engine/scene/scene_object.h"
#include "network/packets/records.h"

namespace Vyperon {

class IPlayerOutput;

class RUDP_GamePlay_SendMessage final : public Component {
public:
    static inline Handle<RUDP_GamePlay_SendMessage> Instance;

    // Where the texts go: the game server's command sender unless set before the first frame.
    IPlayerOutput* Output = nullptr;

    static void CN_UseSkill(std::uint8_t playerID, int row);
    // A movement skill is a command rather than a text. In an offline room it goes to the simulation.
    static void UseSkill(VyperPacket::Skill::Category category);

    // Neither sends anything for an empty list.
    void Send_ApplayDamage(std::uint8_t playerID, int damagePercent, std::string_view attackName,
                           const std::vector<int>& ids);
    void Send_StatusEffects(std::uint8_t playerID, int row, const std::vector<int>& ids);
    // One snake: the raid names a monster as its own attacker to have it removed.
    void Send_ApplayDamage(std::uint8_t playerID, int damagePercent, std::string_view attackName, int id) const;

    void CN_NewMonster(std::string_view monsterName, const Vec3& position) const;
    void CN_SetPlayerResurrection(int playerID, const Vec3& position) const;
    void CN_SetPlayerPos(int playerID, const Vec3& position) const;
    void CN_SetPlayerSkin(int playerID, std::string_view skin) const;
    // `sector` is a 32-step heading.
    void CN_SetPlayerDirect(int playerID, int sector) const;

    // A fixed text, to see whether the channel reaches the server.
    void SendTest() const { Send("test:aaa,bbb"); }

    void OnCreated() override { Instance = this; }
    void OnStart() override;

private:
    void Send(const std::string& text) const;
};

} // namespace Vyperon
