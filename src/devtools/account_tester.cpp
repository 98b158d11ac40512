/*
 * Gives a tester commands to delete the account, add skins, quit and go to the lobby. The panel
 * stays hidden until OnLogin fires, and the two server commands go through Report, which logs
 * their answer.
 */
#include "devtools/account_tester.h"

#include "engine/scene/engine.h"
#include "userserver/commands/test_commands.h"
#include "userserver/session/event_hubs.h"

namespace Vyperon {

namespace {

// Logs the answer of a test command.
template <class Command>
void Report(std::string_view success, std::string_view failure) {
    typename Command::Result result;
    // A TransportError ends here and becomes the logged message; the result then keeps its default
    // Code.
    try {
        result = Command().Request();
    } catch (const TransportError& error) {
        result.Msg = error.what();
    }
    if (result.Code == ECode::Ok)
        Log::Info("{}{}", success, result.Msg);
    else
        Log::Info("{}{} Msg: {}", failure, EnumName(result.Code), result.Msg);
}

} // namespace

OptionTester::OptionTester() {
    AddCommand("DeleteAccount", this, &OptionTester::DeleteAccount);
    AddCommand("AddAllSkin", this, &OptionTester::AddAllSkin);
    AddCommand("Quit", this, &OptionTester::Quit);
    AddCommand("BackLobby", this, &OptionTester::BackLobby);
}

void OptionTester::OnCreated() {
    // Obj_Function has to be assigned before this runs.
    Obj_Function->SetActive(false);
    World::GameLoginEvents()->OnLogin.Add(this, [this](const LoginResult&) { Obj_Function->SetActive(true); });
}

void OptionTester::DeleteAccount() {
    // Inside this class the plain name means the method, so the command type needs its namespace.
    // Report returns after success and failure alike, and Quit follows either way.
    Report<Vyperon::DeleteAccount>("DeleteAccount.Result=>success=>", "DeleteAccount.Result=>false=> Code: ");
    Quit();
}

void OptionTester::AddAllSkin() {
    Report<Vyperon::AddAllSkin>("AddAllSkin.Result=>success=>", "AddAllSkin.Result=>false=> Code: ");
}

void OptionTester::Quit() {
    Engine::Current().RequestQuit();
}

void OptionTester::BackLobby() {
    Scenes::Load("Scene_Lobby");
}

} // namespace Vyperon
