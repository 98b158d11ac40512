// The partner account's binding: the link into the partner app, and what the user server answers afterwards.
#include "engine/device/device.h"
#include "tests/support/lobby_steps.h"
#include "ui/framework/windows/common_show_message.h"
#include "ui/lobby/lobby_self.h"
#include "userserver/commands/string_encrypt.h"
#include "userserver/session/user_credential.h"

namespace Vyperon {
namespace {

using testing::HasSubstr;

// A phone with the partner app, which keeps the link that the app was opened with.
struct PartnerAppDevice final : Device {
    // Keeps the latest link alone: a second launch overwrites the first.
    std::string link;
    bool IsAppInstalled(const std::string&) override { return true; }
    // Returning true reports the launch as done without leaving the process, so the game goes on
    // as though the partner app had opened.
    bool LaunchAppWithLink(const std::string&, const std::string& opened) override {
        link = opened;
        return true;
    }
};

class BindingTest : public GameTest {
protected:
    BindingTest() : GameTest({.allowUnverifiedSignIn = true}) {
        // The fake device and the platform are set before StartGame, so that start-up already runs
        // with them.
        Device::Replace(&device);
        Settings::Current().Platform = static_cast<int>(RuntimePlatform::Android);
        StartGame();
        // The ampersand matters: left as it is, it would end the key parameter of the link after
        // "Tom".
        LobbySteps::EnterLobby("Tom&Jerry");
    }
    // The device was handed over by address, so it is withdrawn in the destructor's body, which
    // runs before the member itself is destroyed.
    ~BindingTest() override { Device::Replace(nullptr); }

    // Agrees to the binding, and comes back from the partner app to the server's verdict.
    std::string BindAndReturn() {
        UIWorld::UITheme_LobbyScene()->Lobby_Self().BindingLumora();
        Ui::Settle();
        LobbySteps::Tap("Common_ShowMessage/confirm");
        // Losing and regaining the focus stands for the trip to the partner app and back.
        engine.NotifyFocus(false);
        engine.NotifyFocus(true);
        WaitUntil("the verdict", [] { return Ui::IsShown("Common_ShowMessage/message"); });
        return Ui::TextOf("Common_ShowMessage/message");
    }

    PartnerAppDevice device;
};

TEST_F(BindingTest, TheLinkCarriesTheNameEncodedAndTheAnswerBinds) {
    EXPECT_EQ(BindAndReturn(), GetText("Message_029"));
    EXPECT_THAT(device.link, HasSubstr("&key=Tom%26Jerry&"));
    EXPECT_TRUE(UserCredential::IsBindingLumora());
    EXPECT_FALSE(UserCredential::LumoraOpenID().empty());
}

TEST_F(BindingTest, AnAnswerThatConfirmsNothingChangesNothing) {
    // Taken before any answer, so that the checks compare with whatever state the account started
    // in.
    const bool wasBound = UserCredential::IsBindingLumora();
    const std::string storedId = UserCredential::LumoraOpenID();
    // The first answer has an ID but denies the binding, the second confirms it but has no ID.
    // Neither half is enough by itself.
    for (const char* answer : {R"({"Code":1,"IsOK":false,"OpenID":"abc"})", R"({"Code":1,"IsOK":true,"OpenID":""})"}) {
        servers.Web().Intercept(
            [&](const LocalServers::HttpRequest& request) -> std::optional<LocalServers::HttpReply> {
                if (!Contains(request.path, "ClientBindingLumora"))
                    return std::nullopt;
                return LocalServers::HttpReply{StringEncrypt::Encrypt(answer, Settings::Current().UserKey)};
            });
        EXPECT_EQ(BindAndReturn(), GetText("Message_030")) << answer;
        EXPECT_EQ(UserCredential::IsBindingLumora(), wasBound);
        EXPECT_EQ(UserCredential::LumoraOpenID(), storedId);
        // The box has to go before the next round, because BindAndReturn takes a shown message for
        // the verdict.
        LobbySteps::Tap("Common_ShowMessage/confirm");
    }
    servers.Web().Intercept({});
    TakeErrors();
}

} // namespace
} // namespace Vyperon
