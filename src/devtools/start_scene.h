// The developers' way into a scene: it goes to the scene named in its field, or to the one that the command line asked
// for, and runs the login first when that scene needs an account.
#pragma once

#include "engine/scene/engine.h"
#include "engine/ui/data_context.h"
#include "engine/ui/widgets.h"

namespace Vyperon {

// The scene that `--scene` asked for, when it has to be reached through a login.
struct StartSceneRequest final : EngineService {
    std::string scene;
};

class StartScene final : public Component, public DataContext {
public:
    bool IsAutoToScene = true;
    // Logs in against the servers of the settings before it moves on.
    bool IsLoginFirst = false;
    std::string GotoScene;
    // Either may be absent.
    Handle<TextWidget> loadingtext;
    Handle<InputWidget> InputField;
    VY_FIELDS(IsAutoToScene, IsLoginFirst, GotoScene, loadingtext, InputField)

    StartScene();

    // Goes to the scene named in the field.
    void PlayToScene();
    void PlayToScene(const std::string& Name);
    void ToScene();

    void OnStart() override;

private:
    bool loggedIn_ = false;
    // Asked to go before the login was done.
    bool isWaiting_ = false;
};

} // namespace Vyperon
