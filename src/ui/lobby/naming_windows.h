// The two windows in which the player picks a name: the first one, for a reward, and any later one, for a price.
#pragma once

#include "ui/framework/scene_managers.h"
#include "ui/lobby/lobby_support.h"

namespace Vyperon {

struct Naming_Context : DataContext {
    // As typed.
    Property<std::string> Name{this, "Name"};
    Property<int> Reward{this, "Reward"};
    Property<std::string> ErrorInfo{this, "ErrorInfo"};
    Property<std::string> ChangeNamePrice{this, "ChangeNamePrice"};
    Property<bool> CanUseExit{this, "CanUseExit"};
    Property<bool> CanUseConfirm{this, "CanUseConfirm"};

protected:
    // Only for what is plain at once; length and characters are the server's to judge.
    void CheckName();
    // An empty term lets the player confirm.
    void ShowHint(std::string_view term);
    // Says whether the account now has the name. A refusal is explained in the message box.
    bool SendName() const;
};

struct Lobby_ChangeName_Context : Naming_Context {
    // The player has typed something other than the current name.
    Property<bool> IsInputed{this, "IsInputed"};
};

class Lobby_ChangeName final : public FrontDialog<Lobby_ChangeName_Context> {
public:
    Lobby_ChangeName();

    void Confirm();

    void OnFrame() override;

private:
    void OpenInit() override;
};

struct Lobby_EditName_Context : Naming_Context {
    Property<bool> IsReplaced{this, "IsReplaced"};
};

class Lobby_EditName final : public WindowView<Lobby_EditName_Context, UITheme_TeachLobbyScene> {
public:
    Lobby_EditName();

    void Confirm();

    void OnFrame() override;

private:
    void OpenInit() override;
};

} // namespace Vyperon
