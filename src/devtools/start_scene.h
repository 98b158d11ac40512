// The developers' way into a scene: it goes to the scene named in its field, or to the one that the command line asked
// for, and runs the login first when that scene needs an account. From a bundle, it first downloads the scene's
// bundle, comes along into the scene and lets the bundle go there.
#pragma once

#include "engine/scene/engine.h"
#include "engine/scene/routine.h"
#include "engine/ui/data_context.h"
#include "engine/ui/widgets.h"
#include "foundation/bundles/bundle_name.h"

namespace Vyperon {

// The scene that `--scene` asked for, when it has to be reached through a login.
struct StartSceneRequest final : EngineService {
    std::string scene;
};

class StartScene final : public Component, public DataContext {
public:
    bool IsAutoToScene = true;
    bool IsAssetBattle = true;
    // Logs in against the servers of the settings before it moves on.
    bool IsLoginFirst = false;
    // The bundle of the scene, by its name without ".assetBundle".
    std::string AB_ScenePackage;
    std::string GotoScene;
    // Either may be absent.
    Handle<TextWidget> loadingtext;
    Handle<InputWidget> InputField;
    VY_FIELDS(IsAutoToScene, IsAssetBattle, IsLoginFirst, AB_ScenePackage, GotoScene, loadingtext, InputField)

    StartScene();

    // Goes to the scene named in the field.
    void PlayToScene();
    void PlayToScene(const std::string& Name);
    void ToAssetBattleScene();
    void ToScene();

    void OnStart() override;
    void OnFrame() override;

private:
    void Go();
    Routine LoadFromBundle(std::string file);
    void Release();

    bool loggedIn_ = false;
    bool isLoadingBundle_ = false;
    // The bundle's own name, when it is one of the game's.
    std::optional<EBunldeName> bundle_;
    // Asked to go before the login was done.
    bool isWaiting_ = false;
};

} // namespace Vyperon
