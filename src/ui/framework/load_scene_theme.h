// Every scene change after start-up goes through here, behind a black cover.
#pragma once

#include "engine/scene/scenes.h"
#include "foundation/bundles/bundle_name.h"

namespace Vyperon {

class LoadSceneTheme final : public Component {
public:
    // The old scene's windows are destroyed inside the call; the new scene arrives in a later frame.
    void MoveScene(EBunldeName sceneName);

    static const std::string& NowSceneName() { return Scenes::CurrentName(); }
    static bool IsLoadingScene() { return IsScene(EBunldeName::Scene_Loading); }
    static bool IsLobbyScene() { return IsScene(EBunldeName::Scene_Lobby); }
    static bool IsHeroShopScene() { return IsScene(EBunldeName::Scene_HeroShop); }
    static bool IsWaittingRoomScene() { return IsScene(EBunldeName::Scene_WaittingRoom); }
    // Any of the four match maps.
    static bool IsGamePlayScene();

    void OnCreated() override;

private:
    static bool IsScene(EBunldeName name) { return NowSceneName() == EnumName(name); }
    static void UnLoad();
    static void UseBlack(bool isUse);
};

class LoadSceneThemeEvent final : public Component {
public:
    Event<> OnLoadSceneSuccess;

    void fire_OnLoadSceneSuccess() const { OnLoadSceneSuccess.Raise(); }
};

// Joins the shared match scene to a match map.
class LoadAdditive_GamePlay final : public Component {
public:
    void OnStart() override { Scenes::Load(EnumName(EBunldeName::Scene_GamePlay), LoadMode::Additive); }
};

} // namespace Vyperon
