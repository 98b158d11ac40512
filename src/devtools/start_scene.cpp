/*
 * The scene named in GotoScene is loaded, if need be after a login, either directly or once its
 * bundle is downloaded. PlayToScene stores the name and passes the login gate, and Go picks the
 * way. On the bundle way this object outlives the scene change, and OnFrame waits for the target
 * scene to be current before it releases the bundle and destroys the object.
 */
#include "devtools/start_scene.h"

#include "engine/assets/download_manager.h"
#include "engine/core/log.h"
#include "foundation/bundles/asset_bundle_theme.h"
#include "userserver/session/event_hubs.h"
#include "userserver/session/game_login.h"

namespace Vyperon {

namespace {
AssetBundleTheme* Theme() {
    return Scenes::FindWithTag<AssetBundleTheme>("UIWorld");
}
} // namespace

StartScene::StartScene() {
    // The cast picks the overload without arguments, as the bare name would be ambiguous.
    AddCommand("PlayToScene", this, static_cast<void (StartScene::*)()>(&StartScene::PlayToScene));
    AddCommand("ToScene", this, &StartScene::ToScene);
    AddCommand("ToAssetBattleScene", this, &StartScene::ToAssetBattleScene);
}

void StartScene::OnStart() {
    // This has to precede the automatic start below, which reads the name from the field.
    if (const std::string& requested = Engine::Service<StartSceneRequest>().scene; !requested.empty() && InputField)
        InputField->SetText(requested);
    if (IsLoginFirst) {
        // The handler is added before Execute, so that a login completing at once is not missed.
        World::GameLoginEvents()->OnLogin.Add(this, [this](const LoginResult&) {
            loggedIn_ = true;
            // The exchange clears the wait, so a second login event does not start the scene
            // again.
            if (std::exchange(isWaiting_, false))
                Go();
        });
        World::GameLogin()->Execute();
    }
    if (IsAutoToScene)
        PlayToScene();
}

void StartScene::PlayToScene() {
    PlayToScene(InputField ? InputField->Text() : GotoScene);
}

void StartScene::PlayToScene(const std::string& Name) {
    GotoScene = Name;
    if (loadingtext)
        loadingtext->SetText("開始轉場" + Name);
    // A later call while waiting only replaces GotoScene: after "A" and then "B", the login leads
    // to B.
    if (IsLoginFirst && !loggedIn_) {
        isWaiting_ = true;
        return Log::Info("{} waits for the login", Name);
    }
    Go();
}

void StartScene::Go() {
    if (IsAssetBattle)
        ToAssetBattleScene();
    else
        ToScene();
}

void StartScene::ToAssetBattleScene() {
    Log::Info("開始轉場");
    isLoadingBundle_ = true;
    bundle_ = ParseEnum<EBunldeName>(AB_ScenePackage);
    StartRoutine(LoadFromBundle(AB_ScenePackage + ".assetBundle"));
}

Routine StartScene::LoadFromBundle(std::string file) {
    // The routine and OnFrame are still needed after the scene change, which would otherwise take
    // this object with it.
    Object().KeepAcrossScenes();
    DownloadManager& manager = DownloadManager::Instance();
    manager.StartDownload(file);
    if (manager.IsRequested(file))
        Log::Info("{} is requested", file);
    else
        Log::Error("{} was never requested", file);

    while (!manager.Finished(file)) {
        const float progress = manager.Progress({file});
        if (loadingtext)
            loadingtext->SetText(fmt::format("{}%", progress * 100));
        Log::Debug("下載' 進度 {}", progress);
        co_await NextFrame();
    }
    // The emplace succeeds only if the bundle has no entry yet, so WriteToBundle is not repeated
    // for one already listed.
    if (AssetBundleTheme* theme = Theme();
        theme && bundle_ && theme->CanUseBundle.emplace(*bundle_, manager.Finished(file)).second)
        theme->WriteToBundle(*bundle_);
    Scenes::Load(GotoScene);
    co_await NextFrame();
}

void StartScene::OnFrame() {
    if (IsAssetBattle && isLoadingBundle_ && !Scenes::IsLoading() && Scenes::CurrentName() == GotoScene)
        Release();
}

// In the scene that the bundle brought: the objects taken from it stay, the bundle itself goes.
void StartScene::Release() {
    Log::Info("當場景切換完成就釋放資源.");
    const std::string file = AB_ScenePackage + ".assetBundle";
    // With the entry gone, a later load of the same bundle can register it anew.
    if (AssetBundleTheme* theme = Theme(); theme && bundle_)
        theme->CanUseBundle.erase(*bundle_);
    DownloadManager::Instance().Forget(file);
    if (DownloadManager::Instance().IsRequested(file))
        Log::Error("2.釋放資源失敗.");
    else
        Log::Info("2.釋放資源成功.");
    // Having been kept across scenes, the object has to remove itself once its work is done.
    Object().Destroy();
}

void StartScene::ToScene() {
    Scenes::Load(GotoScene);
}

} // namespace Vyperon
