#include "foundation/tables/table_loader.h"
#include "tests/userserver/session_test.h"
#include "userserver/commands/login_commands.h"
#include "userserver/commands/profile_commands.h"
#include "userserver/session/user_credential.h"

namespace Vyperon {
namespace {

using testing::ElementsAre;

using LoginTest = SessionTest;

TEST_F(LoginTest, ReachesOnLoginWithAFreshAccountAndFindsItAgain) {
    std::vector<std::string> steps;
    World::GameLoginEvents()->OnLoginProgress.Add(&listener, [&](int step, int count, const std::string& text) {
        steps.push_back(fmt::format("{}/{} {}", step, count, text));
    });
    ASSERT_EQ(LogIn(), "login");
    EXPECT_THAT(steps, ElementsAre("0/6 Query IP", "1/6 Query UserServer Status", "2/6 Load All Table",
                                   "3/6 Start Authentication.", "4/6 Logined!"));
    const Account first = Account::Current();
    EXPECT_EQ(first.Info.ChangeNameTicket, 1);
    EXPECT_EQ(first.Snake.Skin.EquipID, "S001");
    EXPECT_TRUE(UserServer::Table.Snake.HasByID("S040"));
    EXPECT_FALSE(isBusy);
    EXPECT_FALSE(log.Contains(SystemConfig::AccessToken));

    EditOnServer([](Account& account) { account.Lumora.OpenID = "partner"; });
    World::GameLogin()->UseConfigServer = true;
    ASSERT_EQ(LogIn(), "login");
    EXPECT_EQ(Account::Current().Info.Name, first.Info.Name);
    EXPECT_EQ(UserCredential::LumoraOpenID(), "partner");
    StepUntil([] { return false; }, 1);
    EXPECT_EQ(World::GameLogin()->ServerList.size(), 1u);

    Stage("RecordStatisticsAccount", {"", 500});
    engine.NotifyQuit();
    EXPECT_THAT(StringEncrypt::Decrypt(TakeStaged().body, SystemConfig::UserKey()),
                testing::HasSubstr(R"("UIName":"Login.TableLoader")"));
}

// An answer that the client would take, made hostile in one way.
std::string TooLong(std::string_view json, std::size_t bytes) {
    return std::string(json).append(bytes - json.size() + 1, ' ');
}
std::string TooWide(std::string_view json) {
    std::string wide(json.substr(0, json.size() - 1));
    for (int key = 0; key < 5'000; ++key)
        wide += fmt::format(R"(,"k{}":0)", key);
    return wide + "}";
}
std::string TooDeep(std::string_view json) {
    return fmt::format(R"({},"Deep":{}{}}})", json.substr(0, json.size() - 1), std::string(300, '['),
                       std::string(300, ']'));
}

TEST_F(LoginTest, EndsEachKindOfTroubleInItsOwnEvent) {
    constexpr std::string_view update = R"({"Code":302})", ok = R"({"Code":1,"Version":20})";
    const struct {
        const char* path;
        Reply reply;
        const char* outcome;
    } cases[] = {
        {"QueryIP", {"not JSON"}, "100"},
        {"QueryIP", {R"({"Code":200,"UserIP":"file:///etc/","AssetsBundleIP":"http://127.0.0.1/"})"}, "100"},
        {"QueryIP", {R"({"Code":404})"}, "101"},
        {"QueryIP", {R"({"Code":302})"}, "update"},
        {"QueryIP", {R"({"Code":503})"}, "maintenance"},
        {"QueryIP", {TooLong(update, WebUtility::kMaxAgentReplyBytes)}, "100"},
        {"QueryIP", {TooWide(update)}, "100"},
        {"QueryIP", {TooDeep(update)}, "100"},
        {"QueryStatus", {"", 500}, "100"},
        {"QueryStatus", Sealed(R"({"Code":2002})"), "102"},
        {"QueryStatus", Sealed(R"({"Code":1,"Version":20})"), "update"},
        {"QueryStatus", Sealed(R"({"Code":1,"Version":19,"IsMaintenance":true})"), "maintenance"},
        {"QueryStatus", Sealed(TooLong(ok, WebUtility::kMaxReplyBytes)), "100"},
        {"QueryStatus", Sealed(TooWide(ok)), "100"},
        {"QueryStatus", Sealed(TooDeep(ok)), "100"},
        {"filedownload", {"", 404}, "103"},
        {"Authentication", {"", 500}, "104"},
        {"Authentication", Sealed(R"({"Code":1,"AccessToken":"a\r\nHost: b"})"), "104"},
        {"Login", Sealed(R"({"Code":1})"), "104"},
        {"Login", Sealed(R"({"Code":2021})"), "ban"},
    };
    for (const auto& trouble : cases) {
        Stage(trouble.path, trouble.reply);
        EXPECT_EQ(LogIn(), trouble.outcome) << trouble.path << " " << trouble.reply.body.substr(0, 80);
        EXPECT_FALSE(isBusy || World::GameLogin()->IsLogin || Account::mAccount);
    }
    World::GameLogin()->UseConfigServer = true;
    Stage("QueryTables", {TooLong(R"({"msg":"Ok","Tables":{}})", TableLoader::kMaxAnswerBytes)});
    EXPECT_EQ(LogIn(), "103");
    TakeErrors();
}

TEST_F(LoginTest, RepeatsThreeFailuresForTheWholeProcess) {
    int refusals = 3;
    servers.Web().Intercept([&](const Request& request) {
        return request.path == "/Authentication" && refusals-- > 0 ? std::optional(Sealed(R"({"Code":2002})"))
                                                                   : std::nullopt;
    });
    EXPECT_EQ(LogIn(), "login");
    refusals = 1;
    EXPECT_EQ(LogIn(), "104");
}

TEST_F(LoginTest, KeepsTheEarlierSessionWhenASecondLoginFailsHalfway) {
    ASSERT_EQ(LogIn(), "login");
    const std::string token = SystemConfig::AccessToken;
    Stage("Login", {"", 500});
    EXPECT_EQ(LogIn(), "104");
    EXPECT_EQ(SystemConfig::AccessToken, token);
    EXPECT_TRUE(RunCommand(QueryResource()));

    TakeStaged();
    EditOnServer([](Account& account) { account.Info.IsBan = true; });
    EXPECT_EQ(LogIn(), "ban");
}

TEST_F(LoginTest, SkipsBadEntriesOfTheServerGroup) {
    Stage("QueryIP", {ToJson(AgentAnswer{.Code = 200,
                                         .UserUrl = "http://127.0.0.1:1/",
                                         .AgentUrl = "http://127.0.0.1:1/",
                                         .AssetsBundleUrl = "http://127.0.0.1:1/",
                                         .ServerGroup = "|no comma|Home,127.0.0.1"})});
    EXPECT_EQ(LogIn(), "100");
    StepUntil([] { return false; }, 1);
    ASSERT_EQ(World::GameLogin()->ServerList.size(), 1u);
    EXPECT_EQ(World::GameLogin()->ServerList[0].IP, servers.Web().AgentUrl());
    TakeErrors();
}

} // namespace
} // namespace Vyperon
