#include "engine/core/files.h"
#include "tests/userserver/session_test.h"
#include "userserver/account/account_rules.h"
#include "userserver/commands/binding_commands.h"
#include "userserver/commands/login_commands.h"
#include "userserver/commands/profile_commands.h"
#include "userserver/commands/reward_commands.h"
#include "userserver/commands/shop_commands.h"
#include "userserver/commands/test_commands.h"

#include <csignal>

namespace Vyperon {
namespace {

using namespace LocalServers;
using testing::HasSubstr;

class UserServerTest : public SessionTest {
protected:
    void SetUp() override {
        // An activity day, in the night reward's hours, within the New Year period.
        DateTime::SetLocalOffset(TimeSpan());
        DateTime::SetClock(DateTime(2027, 1, 1, 21));
        SessionTest::SetUp();
        ASSERT_EQ(LogIn(), "login");
    }

    // Sends the command, and checks that the client's patches leave it with what the server holds.
    template <class Command>
    typename Command::Result Send(const Command& command, ECode expected = ECode::Ok) {
        SCOPED_TRACE(SimpleTypeName(typeid(Command)));
        typename Command::Result result;
        command.Request([&](const auto& ok) { result = ok; },
                        [&](ECode code, const std::string& message) {
                            static_cast<Response&>(result) = {code, message};
                        });
        EXPECT_EQ(EnumName(result.Code), EnumName(expected)) << result.Msg;
        const Account& mine = Account::Current();
        EditOnServer([&](const Account& stored) {
            EXPECT_EQ(mine.Info.Diamond_BigInt.ToString(), stored.Info.Diamond_BigInt.ToString());
            EXPECT_EQ(ToJson(mine.Items.Equipment), ToJson(stored.Items.Equipment));
            EXPECT_EQ(ToJson(mine.Snake.Skin), ToJson(stored.Snake.Skin));
        });
        return result;
    }

    static BigInt Diamonds() { return Account::Current().Info.Diamond_BigInt; }
};

TEST_F(UserServerTest, RenamesWithTheTicketFirstAndExplainsEachRefusal) {
    const std::pair<std::string, const char*> refusals[] = {{"", "NewName is null or empty"},
                                                            {std::string(13, 'x'), "NewName too long"},
                                                            {"mango", "Exist Same Name"},
                                                            {Account::Current().Info.Name, "Same Name"}};
    for (const auto& [name, message] : refusals)
        EXPECT_EQ(Send(ChangePlayerName{{}, name}, ECode::InputError).Msg, message);

    const BigInt before = Diamonds();
    EXPECT_EQ(Send(ChangePlayerName{{}, "x');--"}).ChangeNameTicket, 0);
    Send(ChangePlayerName{{}, "statusCode"});
    const ConstTable& constants = UserServer::Table.Const;
    EXPECT_EQ(Diamonds(), before + constants.FirstRenameAddDiamond() - constants.ChangePlayerNameDiamond());

    const auto board = Send(QueryLeaderBoard{{}, ERankMode::Diamond, ETimeMode::Total});
    EXPECT_EQ(board.My.mName, "statusCode");
    EXPECT_EQ(board.My.mRank, std::ssize(board.PlayerDatas));
    EXPECT_GT(board.PlayerDatas.at(0).mScore, board.PlayerDatas.at(5).mScore);
}

TEST_F(UserServerTest, PaysEachRewardOnce) {
    const auto claimTwice = [&](const auto& command, ECode second) {
        Send(command);
        Send(command, second);
    };
    Send(UseProps{{}, "E0019"});
    claimTwice(ClaimDailyReward(), ECode::InputError_AlreadyReceivedDailyReward);
    claimTwice(ClaimNightReward(), ECode::InputError_AlreadyReceivedDailyReward);
    claimTwice(ClaimActivityReward(), ECode::InputError_AlreadyReceivedDailyReward);
    claimTwice(ClaimActivityPropReward(), ECode::InputError_AlreadyReceivedDailyReward);
    claimTwice(ClaimNewYearReward(), ECode::NotActivityTime);
    claimTwice(ClaimBuffReward{{}, "V001"}, ECode::InputError_NotYetTime);
    claimTwice(TGSReward{{}, "VYPERON"}, ECode::InputError_DuplicateUsing);
    EditOnServer([](Account& account) { AdvanceMission(account, EDailyMissionType::PlayNormal, 1); });
    claimTwice(GetDailyMissionReward{{}, 0}, ECode::InputError_NotReachGoal);

    const BigInt before = Diamonds();
    EditOnServer([](StoredAccount& account) { ChargeFee(account, ERoomType::Standard, 100); });
    claimTwice(GetCompensate{{}, ERoomType::Standard, 1'000'000}, ECode::InputError_EntranceFee);
    EXPECT_EQ(Diamonds(), before);

    DateTime::AdvanceHeldClock(TimeSpan::FromDays(1));
    EXPECT_EQ(Send(ClaimDailyReward()).MonthRewardDay, 2);
    EXPECT_EQ(Send(QueryMission()).accountMission.DailyMissionList.at(0).nowvalue, 0);
}

TEST_F(UserServerTest, SellsWhatIsOnOfferToThoseWhoCanPay) {
    const std::string prop = Send(QueryPropsShop()).PropsList.begin()->first;
    Send(BuyProps{{}, "E9999", 1}, ECode::InputError_NotInShop);
    Send(BuyProps{{}, prop, -1}, ECode::InputError_BuyNums);
    EditOnServer([](Account& account) { account.Info.Diamond_BigInt = 0; });
    Send(QueryResource());
    Send(BuyProps{{}, prop, 1}, ECode::InputError_LackDiamond);
    Send(LumoraRubyToDiamond{{}, ERuby::Ruby100}, ECode::InputError_LackRuby);
    for (int pack = 0; pack < 4; ++pack)
        Send(LumoraRubyToDiamond{{}, ERuby::Ruby10});
    Send(BuyProps{{}, prop, 1});
    Send(BuyProps{{}, prop, 1}, ECode::InputError_AlReadyBuyProps);

    QuerySnakeShop refresh;
    refresh.Refresh = EQueryString::Refresh;
    refresh.UseTicket = true;
    const int tickets = AccountItemsExtension::GetByID(Account::Current().Items, kRefreshTicketID);
    std::vector<std::string> heroes = Send(refresh).SnakeList;
    EXPECT_EQ(AccountItemsExtension::GetByID(Account::Current().Items, kRefreshTicketID), tickets - 1);
    std::erase(heroes, "S001");
    Send(BuySnake{{}, heroes.at(0)});
    Send(BuySnake{{}, heroes.at(0)}, ECode::InputError_SkinIDOwnByUser);
    Send(BuySkin{{}, "S002"});
    EXPECT_EQ(Send(ChangeSkin{{}, {}, "S002", true, "T001"}).OldEquipID, "S001");
}

TEST_F(UserServerTest, MovesEquipmentBetweenHeroes) {
    EditOnServer([](StoredAccount& account) { GrantItems(account, UserServer::Table, "EQ0003", 1); });
    ASSERT_EQ(AddAllSkin().Request().AccountSkin.IDs.size(), 40u);
    Send(QueryResource());
    const auto helmets = AccountItemsExtension::GetUnEquip(Account::Current().Items, EEquipType::Head);
    const std::string &rare = helmets.at(0).Key, &plain = helmets.at(1).Key;

    Send(ChangeEquip{{}, plain, "", "T001", EEquipType::Tail}, ECode::InputError_EquipTableIDError);
    Send(ChangeEquip{{}, plain, "", "T001", EEquipType::Head});
    Send(ChangeEquip{{}, rare, "", "T002", EEquipType::Head});
    EXPECT_EQ(Send(ChangeEquip{{}, rare, plain, "T001", EEquipType::Head}).oldSnakeData->TypeID, "T002");
    Send(TakeOffEquip{{}, rare, "T002", EEquipType::Head}, ECode::InputError_SnakeID);
    Send(TakeOffEquip{{}, rare, "T001", EEquipType::Head});
    EXPECT_THAT(Send(UseProps{{}, "E0003"}).GetItem, testing::StartsWith("EQ"));
    Send(UseProps{{}, "E0032"}, ECode::InputError_PropsUndefine);
}

// The same command with a key that may be null, as some clients send it.
namespace Wire {
struct ChangeEquip : AccountCommand<ChangeEquip> {
    std::string NewEquipKey;
    std::optional<std::string> OldEquipKey;
    std::string TypeID;
    EEquipType eEquipType{};
    VY_FIELDS(NewEquipKey, OldEquipKey, TypeID, eEquipType)
    using Result = Vyperon::ChangeEquip::Result;
};
} // namespace Wire

TEST_F(UserServerTest, TheHeroRoomsCommandsTrustOnlyWhatTheSenderOwns) {
    EditOnServer([](StoredAccount& account) {
        account.Items.Equipment.clear();
        GrantItems(account, UserServer::Table, "EQ0001", 1);
    });
    Send(QueryResource());
    const std::string helmet = AccountItemsExtension::GetUnEquip(Account::Current().Items, EEquipType::Head).at(0).Key;

    Send(ChangeSkin{{}, {}, "S002", true, "T001"}, ECode::InputError_SkinID);
    Send(ChangeSkin{{}, {}, "S999", true, "T001"}, ECode::InputError_SkinID);
    Send(ChangeEquip{{}, "a key of somebody else", "", "T001", EEquipType::Head}, ECode::InputError_DontHaveItem);
    Send(ChangeEquip{{}, helmet, "", "T008", EEquipType::Head}, ECode::InputError_SnakeID);
    Send(TakeOffEquip{{}, helmet, "T001", EEquipType::Head}, ECode::InputError_SnakeID);

    Wire::ChangeEquip withNull;
    withNull.NewEquipKey = helmet;
    withNull.TypeID = "T001";
    withNull.eEquipType = EEquipType::Head;
    Wire::ChangeEquip::Result worn;
    withNull.Request([&](const auto& result) { worn = result; }, {});
    EXPECT_EQ(worn.newSnakeData.EquipID.ValueOr("Head"), helmet);
    EXPECT_FALSE(worn.oldSnakeData);
    Send(QueryResource());
    Send(ChangeEquip{{}, helmet, helmet, "T001", EEquipType::Head}, ECode::InputError_AlreadyEquiped);
    EXPECT_EQ(Send(TakeOffEquip{{}, helmet, "T001", EEquipType::Head}).snakedata.TypeID, "T001");

    // Play counts unlock skins on the server; the client only learns of them.
    EditOnServer([](StoredAccount& account) {
        account.Snake.SkinPlayNums["T001"] = 3;
        UnlockEarnedSkins(account, UserServer::Table);
    });
    Send(QueryResource());
    EXPECT_TRUE(AccountSkinExtension::HasSkin(Account::Current().Snake.Skin, "S002"));
    EXPECT_FALSE(AccountSkinExtension::HasSkin(Account::Current().Snake.Skin, "S003"));
    EXPECT_EQ(Send(ChangeSkin{{}, {}, "S002", true, "T001"}).OldEquipID, "S001");

    SystemConfig::AccessToken = "forged";
    EXPECT_EQ(ChangeSkin({}, {}, "S001", true).RequestAsync().get().Code, ECode::AuthenticationFail);
    EXPECT_EQ(TakeOffEquip({}, helmet, "T001", EEquipType::Head).RequestAsync().get().Code, ECode::AuthenticationFail);
}

TEST_F(UserServerTest, FollowsPostsBountiesAndBindsAccounts) {
    EXPECT_EQ(Send(OperateInteraction{{}, "Mango", EEventType::Follow}).Follow.FollowNums, 1);
    Send(OperateInteraction{{}, "Mango", EEventType::Follow}, ECode::InputError_Followed);
    EXPECT_EQ(Send(QueryInteractionEvent()).Events.at(0).Name, "Mango");
    EXPECT_EQ(Send(QueryPlayerData{{}, EPlayerListType::Friend, 10}).FriendList.size(), 1u);
    Send(PostReward{{}, "Mango", EPostRewardLevel::God}, ECode::InputError_LackDiamond);
    Send(PostReward{{}, "Mango", EPostRewardLevel::Wolf});
    EXPECT_EQ(Send(QueryLeaderBoard_PlayerData{{}, "Mango"}).PlayerData.WantedNums, 1);

    const std::string name = Account::Current().Info.Name;
    Authentication elsewhere(Const::UserServerUrl);
    elsewhere.DeviceID = "another device";
    elsewhere.LumoraOpenID = Send(ClientBindingLumora{{}, name}).OpenID;
    elsewhere.Request({}, {});
    EXPECT_EQ(Account::Current().Info.Name, name);

    EXPECT_EQ(DeleteAccount().Request().Code, ECode::Ok);
    EXPECT_EQ(QueryResource().RequestAsync().get().Code, ECode::AuthenticationFail);
}

TEST_F(UserServerTest, SaysWhenItsPortIsTaken) {
    EXPECT_THAT([&] { HttpListener(servers.Web().ConfigPort(), {}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("is in use")));
}

// The real program, killed without warning when this ends.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& data) {
        const std::string command =
            fmt::format("echo $$; exec '{}/bin/vyperon-local-servers' --free-ports --data-dir '{}'",
                        InstallDirectory().string(), data.string());
        output_ = popen(command.c_str(), "r");
        EXPECT_EQ(fscanf(output_, "%d Ready at %*s", &id_), 1);
    }
    ~ServerProcess() {
        if (id_ > 0)
            kill(id_, SIGKILL);
        pclose(output_);
    }

private:
    FILE* output_;
    int id_ = 0;
};

TEST_F(UserServerTest, KeepsAnAccountThroughAKill) {
    const TemporaryDirectory data;
    for (const bool isFirstRun : {true, false}) {
        const ServerProcess process(data.Path());
        Settings::Current() = Settings::Load(data.Path());
        ASSERT_EQ(LogIn(), "login");
        if (isFirstRun)
            EXPECT_TRUE(RunCommand(ChangePlayerName{{}, "Survivor"}));
        else
            EXPECT_EQ(Account::Current().Info.Name, "Survivor");
    }
}

} // namespace
} // namespace Vyperon
