/*
 * Changes scenes in a fixed order: raise the cover, destroy the window manager of the scene being
 * left, then request the load. UnLoad judges by the current scene's name, so it has to run before
 * the new scene takes over. The Loaded handler lowers the cover again, except while the loading
 * scene is current.
 */
#include "ui/framework/load_scene_theme.h"

#include "ui/framework/scene_managers.h"
#include "ui/framework/ui_world.h"
#include "ui/framework/windows/common_loading.h"

namespace Vyperon {

void LoadSceneTheme::OnCreated() {
    Scenes::Loaded().Add(this, [](const std::string&, LoadMode) {
        if (!IsLoadingScene())
            UseBlack(false);
    });
}

bool LoadSceneTheme::IsGamePlayScene() {
    using enum EBunldeName;
    return std::ranges::any_of(std::array{GamePlay_H_M201, GamePlay_H_M203, GamePlay_H_M204, GamePlay_H_M301}, IsScene);
}

void LoadSceneTheme::MoveScene(EBunldeName sceneName) {
    UseBlack(true);
    UnLoad();
    // Nothing is left to unload by hand: pictures, meshes and sounds go with their last user.
    Scenes::Load(EnumName(sceneName));
}

void LoadSceneTheme::UnLoad() {
    if (!IsLoadingScene() && !IsLobbyScene() && !IsHeroShopScene() && !IsWaittingRoomScene() && !IsGamePlayScene())
        return;
    const WindowManager* common = UIWorld::UITheme_CommonScene();
    const WindowManager* server = UIWorld::UITheme_ServerScene();
    // The two shared managers carry the same tag and must survive the change, so they are passed
    // over; the search ends at the first other manager.
    for (const SceneObject* object : Scenes::FindAllWithTag(UIWorld::kTag))
        if (auto* manager = object->Get<WindowManager>(); manager && manager != common && manager != server)
            return manager->DestroyMe();
}

void LoadSceneTheme::UseBlack(bool isUse) {
    // The common layer has no windows before the login.
    if (const auto common = UIWorld::UITheme_CommonScene(); common && common->IsInit)
        common->Common_Loading().UseBlack(isUse);
}

} // namespace Vyperon
