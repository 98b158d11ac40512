#include "devtools/start_scene.h"

#include "engine/core/log.h"
#include "userserver/session/event_hubs.h"
#include "userserver/session/game_login.h"

namespace Vyperon {

StartScene::StartScene() {
    AddCommand("PlayToScene", this, static_cast<void (StartScene::*)()>(&StartScene::PlayToScene));
    AddCommand("ToScene", this, &StartScene::ToScene);
}

void StartScene::OnStart() {
    if (const std::string& requested = Engine::Service<StartSceneRequest>().scene; !requested.empty() && InputField)
        InputField->SetText(requested);
    if (IsLoginFirst) {
        World::GameLoginEvents()->OnLogin.Add(this, [this](const LoginResult&) {
            loggedIn_ = true;
            if (std::exchange(isWaiting_, false))
                ToScene();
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
    if (IsLoginFirst && !loggedIn_) {
        isWaiting_ = true;
        return Log::Info("{} waits for the login", Name);
    }
    ToScene();
}

void StartScene::ToScene() {
    Scenes::Load(GotoScene);
}

} // namespace Vyperon
