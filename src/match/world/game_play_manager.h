// The flow of one match around the snakes: its music, its end, and what the death screen needs to know.
#pragma once

#include "foundation/singleton.h"
#include "network/packets/codes.h"

#include <set>

namespace Vyperon {

class GamePlayManager final : public SceneSingleton<GamePlayManager> {
public:
    using ERebirth = ClientGameCode::ERebirth;

    // Whether the server's clock has been seen running.
    bool IsGameStart = false;
    // Whether any snake has been killed yet.
    bool IsSomeonePlundered = false;
    ERebirth LastReviveType = ERebirth::Free;
    // The own snake's diamonds at the last physics step, so still those it had when it has just died.
    int CachePlayerMeCurrency = 0;

    // Refreshes the account and plays the closing sounds. The time-up steps call it, once.
    void GameEnd();
    // Chooses the effect of the own snake's next birth.
    void SetPlayerMeReviveType(ERebirth type);
    // "EndSoon" or "TimeUp".
    void UpdateBGM(const std::string& timing);
    // After the own snake's revive: a paid one leaves ready the skills that allow it, any other empties them all.
    static void ResetSkillCD();
    static void CoolDownSkillCD();

    void OnCreated() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    Routine PlayEnding();

    std::set<std::string> IsUsedSwitchBGM;
};

} // namespace Vyperon
