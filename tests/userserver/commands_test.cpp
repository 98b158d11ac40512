#include "engine/device/device.h"
#include "engine/device/services.h"
#include "tests/userserver/session_test.h"
#include "userserver/account/account_rules.h"
#include "userserver/commands/partner_commands.h"
#include "userserver/commands/profile_commands.h"
#include "userserver/commands/reward_commands.h"
#include "userserver/commands/shop_commands.h"
#include "userserver/session/game_system.h"
#include "userserver/session/gm_commands.h"
#include "userserver/session/in_app_purchase.h"
#include "userserver/session/reports.h"
#include "userserver/session/save_theme.h"
#include "userserver/session/user_credential.h"

namespace Vyperon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(StringEncrypt, AgreesWithOpenSslAndRefusesWhatDoesNotOpen) {
    // printf '{"Code":1}' | openssl enc -aes-256-cbc -K <SHA-256 of the phrase> -iv 000102...0f, after that IV.
    const std::string vector = "AAECAwQFBgcICQoLDA0OD7pc0AEJA46jvMMkIaPNiso=";
    EXPECT_EQ(StringEncrypt::Decrypt(vector, "pass phrase"), R"({"Code":1})");
    const std::string sealed = StringEncrypt::Encrypt("蛇", "key");
    EXPECT_NE(sealed, StringEncrypt::Encrypt("蛇", "key"));
    EXPECT_EQ(StringEncrypt::Decrypt(sealed, "key"), "蛇");
    EXPECT_EQ(StringEncrypt::Decrypt2(StringEncrypt::Encrypt2("蛇", "key"), "key"), "蛇");
    for (const std::string& bad : {vector, std::string("not Base64!"), std::string("AAEC"), std::string()})
        EXPECT_THROW(StringEncrypt::Decrypt(bad, "another phrase"), std::runtime_error) << bad;
}

TEST(AccountRules, OpenTimedRewardsByTheirOwnClocks) {
    using namespace AccountLoginExtension;
    DateTime::SetLocalOffset(TimeSpan::FromHours(2));
    AccountLogin login{.ClaimDailyRewardTime = DateTime(2027, 5, 1, 23, 30),
                       .ClaimNightRewardTime = DateTime(2027, 4, 30, 19, 0, 0, DateTime::Zone::Utc)};
    const std::tuple<int, int, bool, EHasNightReward> utcTimes[] = {{15, 59, false, EHasNightReward::NotActiveTime},
                                                                    {17, 59, true, EHasNightReward::NotActiveTime},
                                                                    {18, 0, true, EHasNightReward::CanClaim},
                                                                    {20, 59, true, EHasNightReward::CanClaim},
                                                                    {21, 0, true, EHasNightReward::NotActiveTime}};
    for (const auto& [hour, minute, daily, night] : utcTimes) {
        DateTime::SetClock(DateTime(2027, 5, 1, hour, minute));
        EXPECT_EQ(HasDailyReward(login), daily) << hour;
        EXPECT_EQ(HasNightReward(login), night) << hour;
    }
    login.ClaimNightRewardTime = login.ClaimNightRewardTime.AddHours(3);
    EXPECT_EQ(HasNightReward(login), EHasNightReward::Received);
    DateTime::SetClock(std::nullopt);
    DateTime::SetLocalOffset(std::nullopt);
}

TEST(AccountRules, ListEquipmentRarestFirstAndOtherwiseInTheServersOrder) {
    UserServer::Table.LoadShipped();
    const auto items = FromJson<AccountItems>(R"({"Equipment": {"z": {"ID": "EQ0002", "Rarity": 2},
        "a": {"ID": "EQ0002", "Rarity": 2, "EquipOnSnake": ""}, "m": {"ID": "EQ0003", "Rarity": 3},
        "tail": {"ID": "EQ0004"}, "worn": {"ID": "EQ0001", "EquipOnSnake": "T002"}}})");
    const auto hasKey = [](const char* key) { return testing::Field(&EquipDetail::Key, key); };
    using namespace AccountItemsExtension;
    EXPECT_THAT(GetUnEquip(items, EEquipType::Head), ElementsAre(hasKey("m"), hasKey("z"), hasKey("a")));
    EXPECT_THAT(GetOtherSnakeEquip(items, EEquipType::Head, "T001"), ElementsAre(hasKey("worn")));
    EXPECT_FALSE(GetNowUseEquipID(items, EEquipType::Head, "T001"));
}

class CommandTest : public SessionTest {
protected:
    using SessionTest::SessionTest;
    void SetUp() override {
        SessionTest::SetUp();
        ASSERT_EQ(LogIn(), "login");
    }
};

TEST_F(CommandTest, FailsWithoutTouchingTheAccountOnEveryKindOfBadReply) {
    const std::string before = ToJson(Account::Current());
    // A good reply, but for the width of one object.
    const Account& mine = Account::Current();
    QueryResource::Result wide;
    static_cast<Response&>(wide) = {ECode::Ok, ""};
    wide.Info = mine.Info;
    wide.Prestige = mine.Prestige;
    wide.Items = mine.Items;
    wide.Snake = mine.Snake;
    for (int key = 0; key < 5'000; ++key)
        wide.Items.IDNums[fmt::format("P{}", key)] = 1;
    const std::pair<Reply, ECode> cases[] = {
        {{"", 500}, ECode::Error},
        {{"not enciphered"}, ECode::Error},
        {Sealed("error: no"), ECode::Error},
        {Sealed(R"({"statusCode":502})"), ECode::Error},
        {Sealed(R"({"Code":1,"Info":{"Gold":"many"}})"), ECode::Error},
        {Sealed(R"({"Code":1,"Info":null,"Prestige":{},"Items":{},"Snake":{}})"), ECode::Error},
        {Sealed(R"({"Code":2020,"Msg":"expired"})"), ECode::Expired},
        {{std::string(WebUtility::kMaxReplyBytes + 1, 'A')}, ECode::Error},
        {Sealed(ToJson(wide)), ECode::Error},
        {Sealed(R"({"Code":2020,"Deep":)" + std::string(300, '[') + std::string(300, ']') + "}"), ECode::Error},
    };
    for (const auto& [reply, expected] : cases) {
        Stage("QueryResource", reply);
        std::vector<ECode> failures;
        EXPECT_FALSE(RunCommand(QueryResource(), {}, [&](ECode code, const auto&) { failures.push_back(code); }));
        EXPECT_THAT(failures, ElementsAre(expected));
        EXPECT_FALSE(isBusy);
    }
    EXPECT_EQ(ToJson(Account::Current()), before);

    Stage("QueryResource", {"", 500});
    EXPECT_THROW(QueryResource().Request({}, {}), TransportError);
    EXPECT_EQ(TakeStaged().Header("Authorization"), SystemConfig::AccessToken);
}

TEST_F(CommandTest, LetsOkCompareTheOldCurrenciesAndAnnouncesTheNewOnes) {
    const BigInt before = Account::Current().Info.Diamond_BigInt;
    BigInt announced;
    World::GameSystemEvents()->OnDiamondChange.Add(&listener,
                                                   [&] { announced = Account::Current().Info.Diamond_BigInt; });
    EXPECT_TRUE(RunCurrencyCommand(ClaimDailyReward(), [&](const ClaimDailyReward::Result&) {
        EXPECT_EQ(Account::Current().Info.Diamond_BigInt, before);
        EXPECT_FALSE(AccountLoginExtension::HasDailyReward(Account::Current().Login));
    }));
    EXPECT_EQ(announced, before + UserServer::Table.DailyReward.GetByDay(1).Diamond);
}

TEST_F(CommandTest, RefusesBuysBeforeTheShopQueryInAllThreeForms) {
    std::string refusal;
    BuyProps().Request({}, [&](ECode, const std::string& message) { refusal = message; });
    EXPECT_EQ(refusal, "No Props For Account. Use API:(QueryPropsShop) First.");
    EXPECT_EQ(BuySkin().RequestAsync().get().Code, ECode::Error);
    EXPECT_EQ(QuerySnakeShop().RequestAsync().get().Code, ECode::Ok);
    EXPECT_EQ(BuySkin().RequestAsync().get().Code, ECode::InputError_SkinID);

    QueryPropsShop refresh;
    refresh.Refresh = EQueryString::Refresh;
    EXPECT_EQ(ToJson(refresh), R"({"Refresh":"Refresh","UseTicket":false})");
    refresh.RequestCallback({}, {});
    EXPECT_TRUE(StepUntil([] { return BuyProps::canUseBuyProps; }));
}

TEST_F(CommandTest, SkipsWritesAboutWhatTheAccountDoesNotHold) {
    const std::string before = ToJson(Account::Current());
    Stage("ChangeEquip", Sealed(R"({"Code":1,"newSnakeData":{"TypeID":"T999"}})"));
    EXPECT_TRUE(RunCommand(ChangeEquip{{}, "unknown", "unknown too", "T999"}));
    EXPECT_EQ(ToJson(Account::Current()), before);
}

TEST_F(CommandTest, SendsPartnerCommandsAndReportsAsPlainJson) {
    using namespace UserServerAPI_ForLumora;
    Stage("LumoraQueryPassbook", {R"({"Code":10001,"Items":[{"AddRuby":4}]})"});
    const auto passbook = LumoraQueryPassbookFromLicenseServer{{}, "id"}.Request();
    EXPECT_TRUE(passbook.Code == EGMCode::InputError && passbook.Items.at(0).AddRuby == 4);
    EXPECT_EQ(TakeStaged().body, R"({"OpenID":"id"})");
    Stage("LumoraDailyRecordAllRubyFromCRON", {""});
    EXPECT_EQ(LumoraDailyRecordAllRubyFromCRON().Request().Code, ECode::Error);
    EXPECT_EQ(TakeStaged().method, "GET");

    const auto sendFeedback = [] {
        std::string answer;
        World::UserFeedback().Send(
            "Bug", "", "", "Hello", [&](const ReportResult&) { answer = "ok"; }, [&](const auto&) { answer = "fail"; });
        StepUntil([&] { return !answer.empty(); });
        return answer;
    };
    EXPECT_EQ(sendFeedback(), "ok");
    Stage("UserFeedback", {"<html>"});
    EXPECT_EQ(sendFeedback(), "fail");
    EXPECT_THAT(TakeStaged().body, HasSubstr("\"UserNickname\":\"" + Account::Current().Info.Name));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(CommandTest, AppliesGameMasterAnswersButNotRefusals) {
    const std::string& key = Settings::Current().GMKey;
    const auto answerWith = [&](const char* json) { Stage("/GM", {StringEncrypt::Encrypt(json, key)}); };
    int tickets = 0;
    World::GameSystemEvents()->OnTicketChange.Add(&listener, [&](int count) { tickets = count; });
    answerWith("7");
    GMSetTicket(Const::UserServerUrl).Request(0);
    EXPECT_THAT(TakeErrors(), ElementsAre("Value < 0"));
    GMSetTicket(Const::UserServerUrl).Request(7);
    EXPECT_TRUE(StepUntil([&] { return tickets == 7 && Account::Current().Info.Ticket == 7; }));
    EXPECT_EQ(StringEncrypt::Decrypt(TakeStaged().body, key),
              fmt::format(R"({{"DeviceID":"{}","Value":7}})", UserCredential::DeviceID()));

    const std::string before = ToJson(Account::Current());
    for (const char* refusal : {R"({"Code":2001,"Msg":"no"})", "{}", "null"}) {
        answerWith(refusal);
        GMAddAllSkin(Const::UserServerUrl).Request();
        EXPECT_TRUE(StepUntil([&] { return !TakeErrors().empty(); })) << refusal;
    }
    EXPECT_EQ(ToJson(Account::Current()), before);
}

// A phone whose store sells one product.
struct Phone : Device, StoreBilling {
    Phone() { Device::Replace(this); }
    ~Phone() override { Device::Replace(nullptr); }

    StoreBilling& Billing() override { return *this; }
    std::string KeyStoreValue(const std::string&) override { return keyStore; }
    void SetKeyStoreValue(const std::string&, const std::string& value) override { keyStore = value; }
    void Init(const std::string&) override { Supported.Raise(); }
    void QueryInventory(const std::vector<std::string>& ids) override {
        QuerySucceeded.Raise(owned, {{ids.at(0), "30", "TWD"}});
    }
    void Buy(const std::string& id) override {
        if (!owned.empty())
            return PurchaseFailed.Raise("owned", kAlreadyOwned);
        PurchaseSucceeded.Raise(owned.emplace_back(Purchase{.orderId = "order 1", .productId = id}));
    }
    void Consume(const std::string&) override { owned.clear(); }

    std::vector<Purchase> owned;
    std::string keyStore;
};

class AndroidTest : public CommandTest {
protected:
    AndroidTest() : CommandTest(static_cast<int>(RuntimePlatform::Android)) {}
    Phone phone;
};

TEST_F(AndroidTest, ConsumesAPurchaseOnlyOnceTheServerHasCreditedIt) {
    const std::string product = UserServer::Table.Shop.GetByID("U001").ProductID;
    EXPECT_EQ(World::IAPMgr()->GetPriceName(product), "TWD 30");
    const auto buy = [&] {
        bool credited = false;
        const auto credit = [&](const auto&, const std::string& json, const std::string& receipt) {
            credited = World::GameSystem()->InAppPurchase("U001", json, receipt);
        };
        World::IAPMgr()->Buy(product, credit, [](const std::string& error) { ADD_FAILURE() << error; });
        return credited;
    };

    Stage("IAPBuy", {"", 500});
    EXPECT_FALSE(buy());
    EXPECT_EQ(phone.owned.size(), 1u);
    TakeErrors();

    Stage("IAPBuy", Sealed(R"({"Code":1,"Info":{"Diamond_BigInt":"77"},"Items":{}})"));
    EXPECT_TRUE(buy());
    EXPECT_THAT(StringEncrypt::Decrypt(TakeStaged().body, SystemConfig::UserKey()), HasSubstr("order 1"));
    EXPECT_TRUE(phone.owned.empty());
    EXPECT_EQ(Account::Current().Info.Diamond_BigInt, 77);
}

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, StartAtLowQualityAndLeaveAnIPhonesIdInItsKeyStore) {
    SceneObject::Create("Quality").Add<QualityTheme>();
    engine.Step(0.02);
    QualityTheme::SetFPS(QualityTheme::EScene::GamePlay);
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    EXPECT_TRUE(SaveTheme::HeroShop_Self_IsShowHeroInfo());

    Phone phone;
    Settings::Current().Platform = static_cast<int>(RuntimePlatform::IPhone);
    const std::string id = UserCredential::DeviceID();
    UserCredential::BindingLumora("");
    EXPECT_TRUE(UserCredential::IsBindingLumora());
    SaveTheme::ClearAllSave();
    std::filesystem::remove(dataDirectory.Path() / "device-id");
    EXPECT_FALSE(UserCredential::IsBindingLumora());
    EXPECT_EQ(UserCredential::DeviceID(), id);
}

} // namespace
} // namespace Vyperon
