// Finds the UI's long-lived components among the objects tagged "UIWorld", and carries UI state across scene changes.
#pragma once

#include "engine/scene/scenes.h"
#include "ui/framework/window_id.h"
#include "userserver/session/joined_room.h"

namespace Vyperon {

class AssetBundleTheme;
class AssetBundleThemeEvents;
class AssetBundleThemePreDownloader;
class CommonTheme;
class GamePlayManager;
class LoadSceneTheme;
class LoadSceneThemeEvent;
class ProcessTheme;
class QualityTheme;
class RecordPageTheme;
class UITheme_CommonScene;
class UITheme_ConnectedUser;
class UITheme_GamePlayScene;
class UITheme_HeroShopScene;
class UITheme_LoadScene;
class UITheme_LoadingScene;
class UITheme_LobbyScene;
class UITheme_RentalShopScene;
class UITheme_ServerScene;
class UITheme_TeachLobbyScene;
class UITheme_WaittingRoomScene;

// `UIWorld::Name()` gives a handle, empty when no scene has that component. Only a caller needs the class's header.
#define VY_LOCATOR(Name)                                                                                               \
    template <class T = ::Vyperon::Name>                                                                               \
    static Handle<T> Name() {                                                                                          \
        return Locate<T>();                                                                                            \
    }

class UIWorld : public JoinedRoom {
public:
    static constexpr const char* kTag = "UIWorld";

    // As the agent server named it.
    static std::string& ServerArea;
    // The window to open on arrival in the lobby and, behind it, the one to return to.
    static inline std::vector<UITheme_EWindow> NextOpenUI;
    // The opening is a replay, and leads back to the lobby.
    static inline bool IsOnlyUseOpenning = false;
    static inline bool IsOnlyEditName = false;
    static inline int Lobby_Shop_Hero_GoodIndex = 0;
    static inline int Lobby_Shop_Prop_GoodIndex = 0;
    static inline int Lobby_Shop_Diamond_GoodIndex = 0;

    VY_LOCATOR(AssetBundleThemePreDownloader)
    VY_LOCATOR(AssetBundleTheme)
    VY_LOCATOR(AssetBundleThemeEvents)
    VY_LOCATOR(UITheme_ConnectedUser)
    VY_LOCATOR(RecordPageTheme)
    VY_LOCATOR(LoadSceneTheme)
    VY_LOCATOR(LoadSceneThemeEvent)
    VY_LOCATOR(UITheme_LoadingScene)
    VY_LOCATOR(UITheme_LobbyScene)
    VY_LOCATOR(UITheme_WaittingRoomScene)
    VY_LOCATOR(UITheme_LoadScene)
    VY_LOCATOR(UITheme_CommonScene)
    VY_LOCATOR(UITheme_TeachLobbyScene)
    VY_LOCATOR(UITheme_RentalShopScene)
    VY_LOCATOR(UITheme_HeroShopScene)
    VY_LOCATOR(UITheme_ServerScene)
    VY_LOCATOR(UITheme_GamePlayScene)
    VY_LOCATOR(ProcessTheme)
    VY_LOCATOR(QualityTheme)
    VY_LOCATOR(CommonTheme)
    VY_LOCATOR(GamePlayManager)

    template <class T>
    static T* find() {
        return Scenes::FindWithTag<T>(kTag);
    }
    template <class T>
    static int FindCount() {
        return std::ranges::count_if(Scenes::FindAllWithTag(kTag),
                                     [](const SceneObject* object) { return object->Get<T>(); });
    }

private:
    template <class T>
    static Handle<T> Locate() {
        static Handle<T> cache;
        return Cached(cache, find<T>);
    }
};

#undef VY_LOCATOR

} // namespace Vyperon
