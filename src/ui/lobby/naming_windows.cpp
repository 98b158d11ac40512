/*
 * Checks a typed name on each frame, sends it on confirmation and explains refusals in the
 * player's language. Both windows share Naming_Context, whose CheckName steers the hint and the
 * confirm button, and whose SendName repeats the simplest checks before it runs the command.
 * Lobby_ChangeName requires enough diamonds and closes after the attempt; Lobby_EditName stays
 * open after a refusal and moves to the lobby scene on success.
 */
#include "ui/lobby/naming_windows.h"

#include "engine/core/text.h"
#include "foundation/tables/tables.h"
#include "ui/framework/load_scene_theme.h"
#include "ui/framework/windows/common_teach.h"
#include "userserver/commands/shop_commands.h"
#include "userserver/session/run_command.h"

namespace Vyperon {

namespace {

constexpr const char* kEmptyNameTerm = "Lobby_EditName_008";
constexpr const char* kSameNameTerm = "Lobby_EditName_009";

// The first match counts.
constexpr std::pair<const char*, const char*> kRefusalTerms[] = {{"NewName too long", "Lobby_EditName_007"},
                                                                 {"NewName is null or empty", kEmptyNameTerm},
                                                                 {"Exist Same Name", "Lobby_EditName_010"},
                                                                 {"Same Name", kSameNameTerm}};

const std::string& CurrentName() {
    return Account::Current().Info.Name;
}

const char* RefusalTerm(const std::string& serverMessage) {
    // The order of the table matters because phrases overlap: "Exist Same Name" also contains
    // "Same Name", so the longer phrase has to be tried first or a name taken by someone else
    // would be reported as the player's own.
    for (const auto& [phrase, term] : kRefusalTerms)
        if (Contains(serverMessage, phrase))
            return term;
    // A message with none of the known phrases gets this general reason.
    return "Lobby_EditName_006";
}

void ShowRefusal(const std::string& message, const char* reasonTerm) {
    // The log keeps the raw message; the player sees only localized terms.
    Log::Error("{}", message);
    CommonTheme::ConfirmWindow(GetText(reasonTerm) + GetText("Lobby_EditName_012") + GetText("Lobby_EditName_011") +
                               GetText("Lobby_EditName_013"));
}

} // namespace

void Naming_Context::CheckName() {
    // Only the first failing check is shown, so an unchanged name that contains a space is
    // reported as unchanged.
    ShowHint(Name->empty()           ? "Lobby_EditName_014"
             : Name == CurrentName() ? kSameNameTerm
             : Contains(*Name, " ")  ? "Lobby_EditName_018"
                                     : "");
}

void Naming_Context::ShowHint(std::string_view term) {
    ErrorInfo = term.empty() ? "" : "(" + GetText(term) + ")";
    CanUseConfirm = term.empty();
}

bool Naming_Context::SendName() const {
    // These checks do not rely on CanUseConfirm, and they spare the server a request that is bound
    // to fail.
    if (Name->empty()) {
        ShowRefusal("newName is null or empty.", kEmptyNameTerm);
        return false;
    }
    if (Name == CurrentName()) {
        ShowRefusal("Same Name", kSameNameTerm);
        return false;
    }
    ChangePlayerName command;
    command.NewName = Name;
    return RunCommand(command, {},
                      [](ECode, const std::string& message) { ShowRefusal(message, RefusalTerm(message)); });
}

Lobby_ChangeName::Lobby_ChangeName() : FrontDialog(UITheme_EWindow::Lobby_ChangeName) {
    AddCommand("Confirm", this, &Lobby_ChangeName::Confirm);
}

void Lobby_ChangeName::OpenInit() {
    ChangeNamePrice = std::to_string(UserServer::Table.Const.ChangePlayerNameDiamond());
    CanUseExit = true;
    IsInputed = false;
    // The empty name makes the next OnFrame fill in the current one.
    Name = "";
}

void Lobby_ChangeName::OnFrame() {
    if (!IsOpen)
        return;
    // Until the player types, an empty field is filled with the current name and cannot be
    // confirmed. The first different text sets IsInputed; from then on a cleared field stays empty
    // and CheckName reports it.
    if (!IsInputed && Name->empty())
        Name = CurrentName();
    if (!IsInputed && Name == CurrentName())
        return ShowHint("Lobby_EditName_014");
    IsInputed = true;
    CheckName();
}

void Lobby_ChangeName::Confirm() {
    if (!IsOpen)
        return;
    if (Account::Current().Info.Diamond_BigInt < UserServer::Table.Const.ChangePlayerNameDiamond()) {
        UIWorld::CommonTheme()->CurrencyNotEnough(CommonTheme::ECurrency::Diamond, Window());
        // The box may be confirmed after this window is gone, so the callback is bound to the
        // window's lifetime.
        UIWorld::CommonTheme()->Action_CurrencyNotEnoughConfirm = WhileAlive(this, [this] {
            Close();
            if (Model().IsWindowOpen(UITheme_EWindow::Lobby_PersonalInformation))
                Model().UnUseWindow(UITheme_EWindow::Lobby_PersonalInformation);
        });
        return;
    }

    const bool isRenamed = SendName();
    Log::Info("{}", isRenamed ? "[C5] ChangePlayerName" : "[C6] ChangePlayerName");
    // The window closes after a refusal too, leaving the message box; only a success goes on to
    // the lines below.
    Close();
    if (!isRenamed)
        return;
    // Also when a ticket paid: this is what brings the new name into the header.
    World::GameSystemEvents()->fireDiamondChange();
    CommonTheme::ConfirmWindow(GetText("Lobby_EditName_017"));
}

Lobby_EditName::Lobby_EditName() : WindowView(UITheme_EWindow::Lobby_EditName) {
    AddCommand("Confirm", this, &Lobby_EditName::Confirm);
}

void Lobby_EditName::OpenInit() {
    Reward = UserServer::Table.Const.FirstRenameAddDiamond();
    ChangeNamePrice = std::to_string(UserServer::Table.Const.ChangePlayerNameDiamond());
    CanUseExit = UIWorld::IsOnlyEditName;
    IsReplaced = false;
    Common_Teach::OpenTeach(Common_Teach::TeachGroup::Lobby01);
}

void Lobby_EditName::OnFrame() {
    // After a success the typed name equals the account's name, so a further check would report it
    // as unchanged.
    if (IsOpen && !IsReplaced)
        CheckName();
}

void Lobby_EditName::Confirm() {
    // IsReplaced is tested before SendName, so a second press during the move to the lobby sends
    // nothing. A refusal leaves the window ready for another try.
    if (!IsOpen || IsReplaced || !SendName())
        return;
    IsReplaced = true;
    CanUseConfirm = false;
    ErrorInfo = "";
    UIWorld::IsEventTime = false;
    UIWorld::LoadSceneTheme()->MoveScene(EBunldeName::Scene_Lobby);
}

} // namespace Vyperon
