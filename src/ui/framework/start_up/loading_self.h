// The player's side of start-up: runs the login, downloads the start bundles, reports whatever fails, and moves on to
// the opening or the lobby.
#pragma once

#include "foundation/bundles/bundle_name.h"
#include "ui/framework/common_theme.h"
#include "ui/framework/window.h"

namespace Vyperon {

class Tween;

struct Loading_Self_Context : DataContext {
    Property<CommonTheme::EPicture> BGType{this, "BGType"};
    Property<int> BGIndex{this, "BGIndex"};
    Property<std::string> Version{this, "Version"};
    Property<std::string> Message{this, "Message"};
    Property<int> Progress{this, "Progress"};
    Property<int> ProgressMax{this, "ProgressMax"};
    // Retries add steps, so it may pass 1.
    Property<float> ProgressPer{this, "ProgressPer"};
    Property<std::string> Language{this, "Language"};
    Property<bool> CanMoveNextScene{this, "CanMoveNextScene"};
    Property<std::vector<std::string>> BackgroundPicture{
        this, "BackgroundPicture", {"UA04111", "UA04112", "UA04113", "UA04114"}};
};

class Loading_Self final : public WindowView<Loading_Self_Context> {
public:
    Loading_Self();

    // Moves on at once, when there is an account.
    void Touch();
    void RandomBGPicture();

    void OnFrame() override;

private:
    void AddAction() override;
    void OpenInit() override;
    void GameLoginExcute();
    void UpdateProgressPer();
    void DownloadBundles();
    void MoveScene();
    void ShowFailure(std::string_view code);
    void ReloadSceneProcess();
    void RetrySoon();

    std::string GameLoginInfo;
    std::string MessageDecoration;
    int ReloadSceneNums = 0;
    Handle<Tween> Tween_ProgressPer;
};

// Reports the failure of a later login, such as one after an account binding, when no loading screen is there to do it.
class LoginFailureNotice final : public Component {
public:
    void OnStart() override;
};

struct Load_Self_Context : DataContext {
    Property<std::string> Info{this, "Info"};
    Property<bool> IsShowInfo{this, "IsShowInfo"};
};

// A waiting screen without a flow of its own.
class Load_Self final : public WindowView<Load_Self_Context> {
public:
    Load_Self() : WindowView(UITheme_EWindow::Load_Self) {}

private:
    void OpenInit() override;
};

} // namespace Vyperon
