// Finds the services that last for the whole run: components on the objects tagged "System".
#pragma once

#include "engine/scene/scenes.h"

namespace Vyperon {

class BattleData;
class GameLogin;
class GameLoginEvents;
class GameServer;
class GameServerEvents;
class GameSystem;
class GameSystemEvents;
class InAppPurchaseMgr;
struct RecordStatisticsAccount;

// A locator gives an empty handle when no object carries the component. It is a template so that only its callers
// need the component's header.
struct World {
    static constexpr std::string_view kTag = "System";

    template <class T>
    static Handle<T> find() {
        static Handle<T> cache;
        return Cached(cache, [] { return Scenes::FindWithTag<T>(kTag); });
    }
    template <class T>
    static int FindCount() {
        const auto objects = Scenes::FindAllWithTag(kTag);
        return static_cast<int>(std::ranges::count_if(objects, [](SceneObject* each) { return each->Get<T>(); }));
    }

#define VY_LOCATOR(Name, Type)                                                                                         \
    template <class T = Vyperon::Type>                                                                                 \
    static Handle<T> Name() {                                                                                          \
        return find<T>();                                                                                              \
    }
    VY_LOCATOR(BattleData, BattleData)
    VY_LOCATOR(GameLogin, GameLogin)
    VY_LOCATOR(GameLoginEvents, GameLoginEvents)
    VY_LOCATOR(GameServer, GameServer)
    VY_LOCATOR(GameServerEvents, GameServerEvents)
    VY_LOCATOR(GameSystem, GameSystem)
    VY_LOCATOR(GameSystemEvents, GameSystemEvents)
    VY_LOCATOR(IAPMgr, InAppPurchaseMgr)
#undef VY_LOCATOR

    // The statistics of the last login, sent when the game quits.
    static inline std::shared_ptr<RecordStatisticsAccount> Record;
    // The event that the lobby announces, with the dates of the settings. Defined in session/event_info.h.
    static auto& EventInfo();

    // The report clients. Defined in session/reports.h.
    static auto UserFeedback();
    static auto ErrorReporter();
    static auto ErrorLoading();
    static auto ErrorLobby();
    static auto ErrorGamePlay();
};

// A service of which the first copy stays for the run. One that a later scene brings destroys its own object.
template <class Self>
class SystemService : public Component {
public:
    void OnCreated() override {
        if (World::FindCount<Self>() > 1)
            Object().DestroyNow();
        else
            Object().KeepAcrossScenes();
    }
};

} // namespace Vyperon
