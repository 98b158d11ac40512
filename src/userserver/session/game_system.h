// What carries the logged-in player through the run, and the small components of the start scene.
#pragma once

#include "userserver/session/event_hubs.h"
#include "userserver/session/waiting_room.h"

namespace Vyperon {

// Sits beside GameSystemEvents.
class GameSystem final : public SystemService<GameSystem> {
public:
    // Has the user server credit a store purchase, and says whether it did. Only then is the purchase consumed.
    bool InAppPurchase(const std::string& shopID, const std::string& purchaseJson, const std::string& receipt);

    void OnStart() override;
    void OnQuit() override;

    // The waiting room that a view works with. Nothing in the game's own flow sets one.
    std::shared_ptr<IWaitingRoom> WaitingRoomCommand;

private:
    void onLogin(const LoginResult& result);
};

class BasicSceneLogic final : public Component {
public:
    void OnStart() override { Scenes::Load("Scene_Loading"); }
};

class BuildSetterManger final : public Component {
public:
    bool UseEngineLog = true;
    VY_FIELDS(UseEngineLog)

    void openEngineLog() const { Log::SetEnabled(UseEngineLog); }
    void OnStart() override { openEngineLog(); }
};

class DontDestoryMeOnChangeScene final : public Component {
public:
    void OnStart() override { Object().KeepAcrossScenes(); }
};

struct UserInfo {
    std::string AccountName;
    bool HasName() const { return !AccountName.empty(); }
};

} // namespace Vyperon
