/*
 * Drives the user server's commands from the client's side and checks the answer, the client's
 * patched account and what the store holds afterwards. The fixture sets the clock and signs in,
 * and its Send runs one command and compares both sides. Tests also change the account directly in
 * the store; many then send QueryResource, so that the client's copy catches up before the next
 * comparison. Where a test holds the accounts or forges the token, it uses RequestAsync and reads
 * the answer's code itself. The last tests go below the commands, to raw sockets, a handmade
 * request and a separate server process.
 */
#include "engine/core/files.h"
#include "engine/device/services.h"
#include "engine/net/http.h"
#include "tests/userserver/session_test.h"
#include "userserver/account/account_rules.h"
#include "userserver/commands/binding_commands.h"
#include "userserver/commands/login_commands.h"
#include "userserver/commands/profile_commands.h"
#include "userserver/commands/purchase_commands.h"
#include "userserver/commands/reward_commands.h"
#include "userserver/commands/shop_commands.h"
#include "userserver/commands/test_commands.h"

#include <arpa/inet.h>
#include <csignal>
#include <future>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace Vyperon {
namespace {

using namespace LocalServers;
using testing::HasSubstr;
using Options = LocalServers::Options;

class UserServerTest : public SessionTest {
protected:
    // The tests may use what nothing here can check.
    explicit UserServerTest(Options options = {.allowUnverifiedSignIn = true, .allowTestCommands = true})
        : SessionTest(13, std::move(options)) {}

    void SetUp() override {
        // An activity day, in the night reward's hours, within the New Year period.
        DateTime::SetLocalOffset(TimeSpan());
        // The clock is set before the base SetUp and the sign-in, so both already see this date.
        // With no local offset, 21:00 here is also 21:00 in UTC, which the mission test counts on:
        // 15 hours later it is noon on 2 January.
        DateTime::SetClock(DateTime(2027, 1, 1, 21));
        SessionTest::SetUp();
        ASSERT_EQ(LogIn(), "login");
    }

    // Sends the command, and checks that the client's patches leave it with what the server holds.
    template <class Command>
    typename Command::Result Send(const Command& command, ECode expected = ECode::Ok) {
        // All tests share the expectations below, so a failure would not tell which command caused
        // it without this trace.
        SCOPED_TRACE(SimpleTypeName(typeid(Command)));
        typename Command::Result result;
        // The result is read as soon as Request returns, so one of the two callbacks must have run
        // by then.
        command.Request([&](const auto& ok) { result = ok; },
                        [&](ECode code, const std::string& message) {
                            // A refusal fills only the Response part of the result, its code and
                            // message. The command's own fields keep their default values, so a
                            // test should not read them after an expected refusal.
                            static_cast<Response&>(result) = {code, message};
                        });
        EXPECT_EQ(EnumName(result.Code), EnumName(expected)) << result.Msg;
        const Account& mine = Account::Current();
        // This runs after refusals too, so a refused command that changed the diamonds, equipment
        // or skins on one side alone fails here. A test that edits one of these in the store must
        // let the client learn of it before or through the next Send.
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
    // Each name meets a different rule, and the message tells which one refused it. "mango"
    // differs from the seeded player Mango only in its case and still counts as taken.
    const std::pair<std::string, const char*> refusals[] = {{"", "NewName is null or empty"},
                                                            {std::string(13, 'x'), "NewName too long"},
                                                            {"mango", "Exist Same Name"},
                                                            {Account::Current().Info.Name, "Same Name"}};
    for (const auto& [name, message] : refusals)
        EXPECT_EQ(Send(ChangePlayerName{{}, name}, ECode::InputError).Msg, message);

    const BigInt before = Diamonds();
    // The quote and dashes are ordinary characters of a name and must be stored as such. This
    // first rename uses up the ticket, which is why the answer shows none left.
    EXPECT_EQ(Send(ChangePlayerName{{}, "x');--"}).ChangeNameTicket, 0);
    Send(ChangePlayerName{{}, "statusCode"});
    const ConstTable& constants = UserServer::Table.Const;
    // Covers both renames together: the bonus for a first rename is paid once, and the price is
    // taken once, for the rename that had no ticket. With a bonus of 300 and a price of 100 the
    // balance would end 200 higher.
    EXPECT_EQ(Diamonds(), before + constants.FirstRenameAddDiamond() - constants.ChangePlayerNameDiamond());

    const auto board = Send(QueryLeaderBoard{{}, ERankMode::Diamond, ETimeMode::Total});
    EXPECT_EQ(board.My.mName, "statusCode");
    // The rank counts from one, so a rank equal to the number of rows puts the sender in the last
    // row.
    EXPECT_EQ(board.My.mRank, std::ssize(board.PlayerDatas));
    EXPECT_GT(board.PlayerDatas.at(0).mScore, board.PlayerDatas.at(5).mScore);
}

TEST_F(UserServerTest, PaysEachRewardOnce) {
    // The first claim has to succeed, or the second code would prove nothing. The second code
    // differs by reward, since some refuse as already received and others because the time or the
    // goal has not come again.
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
    // One step of progress reaches only the mission's first goal, so the second claim fails on the
    // goal and not as a repeat.
    EditOnServer([](Account& account) { AdvanceMission(account, EDailyMissionType::PlayNormal, 1); });
    claimTwice(GetDailyMissionReward{{}, 0}, ECode::InputError_NotReachGoal);

    const BigInt before = Diamonds();
    // The client asks for 1'000'000 although 100 was charged. The balance has to end where it
    // stood before the fee, so the refund follows the fee that the server recorded and not the
    // amount in the command.
    EditOnServer([](StoredAccount& account) { ChargeFee(account, ERoomType::Standard, 100); });
    claimTwice(GetCompensate{{}, ERoomType::Standard, 1'000'000}, ECode::InputError_EntranceFee);
    EXPECT_EQ(Diamonds(), before);

    // A day later it is 21:00 on 2 January. The daily reward is open again and counts as the
    // month's second, and the missions have passed their noon turn, so the progress made above is
    // gone.
    DateTime::AdvanceHeldClock(TimeSpan::FromDays(1));
    EXPECT_EQ(Send(ClaimDailyReward()).MonthRewardDay, 2);
    EXPECT_EQ(Send(QueryMission()).accountMission.DailyMissionList.at(0).nowvalue, 0);
}

TEST_F(UserServerTest, MissionsTurnAtNoonInUtcAndPayEachOfTheirThreeStepsOnce) {
    const AccountMission missions = Send(QueryMission()).accountMission;
    // The clock stands at 21:00 on 1 January, past that day's noon, so the next turn is noon on
    // the 2nd.
    EXPECT_EQ(missions.targettime, DateTime(2027, 1, 2, 12, 0, 0, DateTime::Zone::Utc));
    ASSERT_FALSE(missions.DailyMissionList.empty());
    for (const Mission& mission : missions.DailyMissionList)
        EXPECT_GT(mission.targetvalue, 0);
    // One index lies before the list and one past its end; both must be refused rather than used
    // to reach into it.
    for (const int index : {-1, 99})
        Send(GetDailyMissionReward{{}, index}, ECode::InputError);

    // Nine plays pass all three goals at once, so three claims in a row pay 50, 100 and 200,
    // together the 350 checked below. The fourth finds nothing left to pay.
    EditOnServer([](Account& account) { AdvanceMission(account, EDailyMissionType::PlayNormal, 9); });
    const BigInt before = Diamonds();
    for (const int reward : {50, 100, 200})
        EXPECT_EQ(Send(GetDailyMissionReward{{}, 0}).Reward, reward);
    Send(GetDailyMissionReward{{}, 0}, ECode::InputError_AlreadyReceivedDailyBonus);
    EXPECT_EQ(Diamonds(), before + 350);

    // Lands exactly on the turn, 21:00 plus 15 hours being 12:00 on the next day, so the moment
    // itself must already belong to the new missions.
    DateTime::AdvanceHeldClock(TimeSpan::FromHours(15));
    const Mission fresh = Send(QueryMission()).accountMission.DailyMissionList.at(0);
    EXPECT_FALSE(fresh.IsLv1Received);
    EXPECT_EQ(fresh.nowvalue, 0);
}

TEST_F(UserServerTest, UsesOnlyHeldFoodAndAnswersWithTheWholeSets) {
    Send(UseProps{{}, "E9999"}, ECode::InputError_PropsID);
    const BigInt before = Diamonds();
    // A new account holds two of E0001. Both uses pay 200, which makes the 400 checked below, and
    // the third is refused because none is left.
    for (int use = 0; use < 2; ++use)
        EXPECT_EQ(Send(UseProps{{}, "E0001"}).GetResource, 200);
    Send(UseProps{{}, "E0001"}, ECode::InputError_DontHaveItem);
    EXPECT_EQ(Diamonds(), before + 400);

    const auto pass = Send(UseProps{{}, "E0019"});
    EXPECT_EQ(pass.GetBuff.size(), 1u);
    // The answer brings the whole set of buffs and skins and not just what was added, so it must
    // equal the client's copy after the patch.
    EXPECT_EQ(ToJson(pass.Buff), ToJson(Account::Current().Items.Buff));
    EXPECT_EQ(pass.IDs, Account::Current().Snake.Skin.IDs);
}

TEST_F(UserServerTest, SellsWhatIsOnOfferToThoseWhoCanPay) {
    const std::string prop = Send(QueryPropsShop()).PropsList.begin()->first;
    Send(BuyProps{{}, "E9999", 1}, ECode::InputError_NotInShop);
    Send(BuyProps{{}, prop, -1}, ECode::InputError_BuyNums);
    // The balance is emptied in the store, and QueryResource then brings the zero to the client;
    // without it the comparison in the next Send would fail on the old balance.
    EditOnServer([](Account& account) { account.Info.Diamond_BigInt = 0; });
    Send(QueryResource());
    Send(BuyProps{{}, prop, 1}, ECode::InputError_LackDiamond);
    Send(LumoraRubyToDiamond{{}, ERuby::Ruby100}, ECode::InputError_LackRuby);
    // The diamonds from these exchanges pay for the purchase below, which has just been refused on
    // an empty balance.
    for (int pack = 0; pack < 4; ++pack)
        Send(LumoraRubyToDiamond{{}, ERuby::Ruby10});
    Send(BuyProps{{}, prop, 1});
    // A good can be bought once per offer, so this is refused whatever the balance is.
    Send(BuyProps{{}, prop, 1}, ECode::InputError_AlReadyBuyProps);

    QuerySnakeShop refresh;
    refresh.Refresh = EQueryString::Refresh;
    refresh.UseTicket = true;
    // Counted before the refresh, so that the check after it shows exactly one ticket spent.
    const int tickets = AccountItemsExtension::GetByID(Account::Current().Items, kRefreshTicketID);
    std::vector<std::string> heroes = Send(refresh).SnakeList;
    EXPECT_EQ(AccountItemsExtension::GetByID(Account::Current().Items, kRefreshTicketID), tickets - 1);
    // The account owns S001 from the start. Left in the list it could be the one picked, and its
    // purchase would be refused as already owned.
    std::erase(heroes, "S001");
    Send(BuySnake{{}, heroes.at(0)});
    Send(BuySnake{{}, heroes.at(0)}, ECode::InputError_SkinIDOwnByUser);

    // The skins that play or knock-outs unlock are not sold; a hero's own skin is, to an owner who lacks it.
    const BigInt held = Diamonds();
    for (const char* earned : {"S002", "S003", "S005"})
        Send(BuySkin{{}, earned}, ECode::InputError_NotInShop);
    EXPECT_EQ(Diamonds(), held);
    // The client still lists S001 while the purchase runs. Afterwards the skin is back in the
    // store, so the comparison in Send holds again without a QueryResource in between.
    EditOnServer([](Account& account) { std::erase(account.Snake.Skin.IDs, "S001"); });
    Send(BuySkin{{}, "S001"});
    EXPECT_EQ(Diamonds(), held - UserServer::Table.Snake.GetByID("S001").BuyDiamond);
}

// A pack bought in the store, as the store reports it.
std::string StoreOrder(const std::string& orderId, const std::string& productId) {
    return ToJson(StoreBilling::Purchase{.orderId = orderId, .productId = productId});
}

TEST_F(UserServerTest, RefusesEachBadPurchaseAndPaysADoublePressOnce) {
    const std::vector<std::string> heroes = Send(QuerySnakeShop()).SnakeList;
    // The offer may hold heroes that the account already owns, and buying one of those would fail
    // for a reason this test does not mean to check.
    const auto notOwned = std::ranges::find_if(heroes, [](const std::string& id) {
        return !AccountSkinExtension::HasSkin(Account::Current().Snake.Skin, id);
    });
    ASSERT_NE(notOwned, heroes.end());
    const std::string hero = *notOwned;
    const std::string good = Send(QueryPropsShop()).PropsList.begin()->first;
    const TableSet& tables = UserServer::Table;
    const BigInt heroPrice = tables.Snake.GetByID(hero).BuyDiamond;
    // An offered good may come from the table of props or from that of equipment, so its price is
    // looked up in the table that knows the id.
    const BigInt goodPrice =
        tables.Prop.HasByID(good) ? tables.Prop.GetByID(good).BuyDiamond : tables.Equip.GetByID(good).BuyDiamond;
    // One diamond short of the price, the closest balance that must still be refused.
    EditOnServer([&](Account& account) { account.Info.Diamond_BigInt = heroPrice - 1; });
    Send(QueryResource());
    Send(BuySnake{{}, hero}, ECode::InputError_LackDiamond);
    Send(BuySnake{{}, "S999"}, ECode::InputError_SkinID);
    Send(BuySnake{{}, "../S001"}, ECode::InputError_SkinID);
    Send(BuyProps{{}, "EQ0009x", 1}, ECode::InputError_NotInShop);
    Send(BuyProps{{}, good, 100}, ECode::InputError_BuyNums);
    Send(LumoraRubyToDiamond{{}, ERuby{48}}, ECode::InputError_Price);
    EXPECT_EQ(Diamonds(), heroPrice - 1);

    // The same purchase twice at once: one is sold, the other refused.
    const auto held = [&] {
        // Props are held as a number per id and equipment as separate pieces. Adding both counts
        // gives the right number whichever kind the good is.
        const AccountItems& items = Account::Current().Items;
        int count = AccountItemsExtension::GetByID(items, good);
        for (const auto& [key, piece] : items.Equipment)
            count += piece.ID == good;
        return count;
    };
    const auto heldBefore = held();
    const BigInt both = heroPrice + goodPrice;
    // Enough for two of each, so that the refusal of a second purchase cannot come from a lack of
    // diamonds. With a hero at 300 and a good at 200 the balance is 1000, and one sale of each
    // leaves 500.
    EditOnServer([&](Account& account) { account.Info.Diamond_BigInt = both + both; });
    // Both requests are already under way when this is called, since the arguments are evaluated
    // before the body runs. Which of them wins is open, so only the number of successes is
    // checked.
    const auto soldOnce = [](auto first, auto second) {
        const ECode codes[] = {first.get().Code, second.get().Code};
        return std::ranges::count(codes, ECode::Ok) == 1;
    };
    EXPECT_TRUE(soldOnce(BuySnake{{}, hero}.RequestAsync(), BuySnake{{}, hero}.RequestAsync()));
    EXPECT_TRUE(soldOnce(BuyProps{{}, good, 1}.RequestAsync(), BuyProps{{}, good, 1}.RequestAsync()));
    Send(QueryResource());
    const Account& after = Account::Current();
    EXPECT_EQ(after.Info.Diamond_BigInt, both);
    EXPECT_EQ(held(), heldBefore + 1);
    const SnakeData* bought = AccountSkinExtension::GetHeroByTypeId(after.Snake.Skin, tables.Snake.GetByID(hero).Type);
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->DefaultSkinID, hero);
    Send(BuySnake{{}, hero}, ECode::InputError_SkinIDOwnByUser);
}

TEST_F(UserServerTest, RefreshesOnACycleWithATicketOrDiamonds) {
    const auto offer = Send(QuerySnakeShop());
    EXPECT_NEAR(offer.RemainTime.TotalMinutes(), 180, 0.1);
    EXPECT_EQ(offer.SnakeList.size(), 3u);
    // A moment before the end, the next offer is given.
    DateTime::AdvanceHeldClock(offer.RemainTime - TimeSpan::FromSeconds(1));
    // One second is left of the old offer, so a remaining time of two seconds or more can only
    // belong to the next one.
    EXPECT_GE(Send(QueryPropsShop()).RemainTime.TotalSeconds(), 2);
    EXPECT_GE(Send(QuerySnakeShop()).RemainTime.TotalSeconds(), 2);

    QueryPropsShop refresh;
    refresh.Refresh = EQueryString::Refresh;
    const BigInt before = Diamonds();
    // A query without a refresh changes no balance. It is sent to learn the price, which has to be
    // known before the paid refresh.
    const int cost = Send(QueryPropsShop()).RefreshNeedDiamond;
    const auto paid = Send(refresh);
    EXPECT_EQ(Diamonds(), before - cost);
    EXPECT_FALSE(paid.PropsList.empty());
    // With the ticket the balance must stay at what the paid refresh left, so a refresh costs
    // either a ticket or diamonds and never both here.
    refresh.UseTicket = true;
    const int tickets = AccountItemsExtension::GetByID(Account::Current().Items, kRefreshTicketID);
    Send(refresh);
    EXPECT_EQ(Diamonds(), before - cost);
    EXPECT_EQ(AccountItemsExtension::GetByID(Account::Current().Items, kRefreshTicketID), tickets - 1);
    // Without tickets the refresh is refused while diamonds are still there, so the server does
    // not fall back to charging them. The empty balance then covers the other way of paying.
    EditOnServer([](Account& account) { account.Items.IDNums[kRefreshTicketID] = 0; });
    Send(refresh, ECode::InputError_DontHaveItem);
    refresh.UseTicket = false;
    EditOnServer([](Account& account) { account.Info.Diamond_BigInt = 0; });
    Send(QueryResource());
    Send(refresh, ECode::InputError_LackDiamond);
}

TEST_F(UserServerTest, PaysAStoreOrderOnceWithTheDiamondsOfItsPack) {
    const ShopRow pack = UserServer::Table.Shop.GetByID("U003");
    const auto buy = [](std::string shop, std::string purchase) {
        IAPBuy command;
        command.ShopID = std::move(shop);
        command.PurchaseJson = std::move(purchase);
        return command;
    };
    const BigInt before = Diamonds();
    EXPECT_EQ(Send(buy("U003", StoreOrder("GPA.1", pack.ProductID))).Info.Diamond_BigInt, before + pack.GetDiamond);
    // Each order breaks one rule: a used order id, a product of another pack, an unknown pack, an
    // empty order id, and text that is no order. GPA.2 and GPA.3 are new ids, so those two cannot
    // be refused as already used.
    const std::pair<IAPBuy, ECode> refusals[] = {
        {buy("U003", StoreOrder("GPA.1", pack.ProductID)), ECode::InputError_GoogleOrderUsed},
        {buy("U006", StoreOrder("GPA.2", pack.ProductID)), ECode::InputError_ProductIDDifference},
        {buy("U999", StoreOrder("GPA.3", pack.ProductID)), ECode::InputError_ShopIDIllegal},
        {buy("U003", StoreOrder("", pack.ProductID)), ECode::InputError_OrderIDEmpty},
        {buy("U003", "not an order"), ECode::InputError},
    };
    for (const auto& [command, code] : refusals)
        Send(command, code);
    EXPECT_EQ(Diamonds(), before + pack.GetDiamond);
}

TEST_F(UserServerTest, MovesEquipmentBetweenHeroes) {
    EditOnServer([](StoredAccount& account) { GrantItems(account, UserServer::Table, "EQ0003", 1); });
    // Gives the account every hero needed below, T002 among them. It is called without Send, and
    // the QueryResource after it brings the client the piece that was granted in the store.
    ASSERT_EQ(AddAllSkin().Request().AccountSkin.IDs.size(), 40u);
    Send(QueryResource());
    const auto helmets = AccountItemsExtension::GetUnEquip(Account::Current().Items, EEquipType::Head);
    // These refer to keys inside the list above, which must live as long as they are used. The
    // test needs two helmets, and at() throws if there are fewer.
    const std::string &rare = helmets.at(0).Key, &plain = helmets.at(1).Key;

    Send(ChangeEquip{{}, plain, "", "T001", EEquipType::Tail}, ECode::InputError_EquipTableIDError);
    Send(ChangeEquip{{}, plain, "", "T001", EEquipType::Head});
    Send(ChangeEquip{{}, rare, "", "T002", EEquipType::Head});
    // The rare helmet is worn by T002 and the plain one by T001. Giving the rare one to T001 takes
    // it from T002, and the answer names T002 as the hero that lost it. Taking it off T002
    // afterwards must therefore fail.
    EXPECT_EQ(Send(ChangeEquip{{}, rare, plain, "T001", EEquipType::Head}).oldSnakeData->TypeID, "T002");
    Send(TakeOffEquip{{}, rare, "T002", EEquipType::Head}, ECode::InputError_SnakeID);
    Send(TakeOffEquip{{}, rare, "T001", EEquipType::Head});
    EXPECT_THAT(Send(UseProps{{}, "E0003"}).GetItem, testing::StartsWith("EQ"));
    // The account is given 100 of the item, so the refusal cannot mean that it lacks one; the item
    // is held but has no use of its own.
    EditOnServer([](StoredAccount& account) { GrantItems(account, UserServer::Table, "E0032", 100); });
    Send(UseProps{{}, "E0032"}, ECode::InputError_PropsUndefine);
}

// The same command with a key that may be null, as some clients send it.
namespace Wire {
struct ChangeEquip : AccountCommand<ChangeEquip> {
    std::string NewEquipKey;
    // An optional can go out as null, where the ordinary command's string can at most be empty.
    std::optional<std::string> OldEquipKey;
    std::string TypeID;
    EEquipType eEquipType{};
    VY_FIELDS(NewEquipKey, OldEquipKey, TypeID, eEquipType)
    using Result = Vyperon::ChangeEquip::Result;
};
} // namespace Wire

TEST_F(UserServerTest, TheHeroRoomsCommandsTrustOnlyWhatTheSenderOwns) {
    EditOnServer([](StoredAccount& account) {
        // The old equipment is removed first, so that the only helmet found below is the one
        // granted here.
        account.Items.Equipment.clear();
        GrantItems(account, UserServer::Table, "EQ0001", 1);
    });
    Send(QueryResource());
    const std::string helmet = AccountItemsExtension::GetUnEquip(Account::Current().Items, EEquipType::Head).at(0).Key;

    Send(ChangeSkin{{}, {}, "S002", true, "T001"}, ECode::InputError_SkinID);
    Send(ChangeSkin{{}, {}, "S999", true, "T001"}, ECode::InputError_SkinID);
    // Three claims that the sender cannot make good: a key he does not hold, a hero he does not
    // own, and a helmet that the named hero is not wearing.
    Send(ChangeEquip{{}, "a key of somebody else", "", "T001", EEquipType::Head}, ECode::InputError_DontHaveItem);
    Send(ChangeEquip{{}, helmet, "", "T008", EEquipType::Head}, ECode::InputError_SnakeID);
    Send(TakeOffEquip{{}, helmet, "T001", EEquipType::Head}, ECode::InputError_SnakeID);

    // OldEquipKey is left unset, which is the null that this part is about. The answer must be
    // that of a first helmet: T001 wears it, and no other hero has lost it.
    Wire::ChangeEquip withNull;
    withNull.NewEquipKey = helmet;
    withNull.TypeID = "T001";
    withNull.eEquipType = EEquipType::Head;
    Wire::ChangeEquip::Result worn;
    // No callback is given for a refusal. The result would then keep its defaults, and the check
    // of the worn key below would fail.
    withNull.Request([&](const auto& result) { worn = result; }, {});
    EXPECT_EQ(worn.newSnakeData.EquipID.ValueOr("Head"), helmet);
    EXPECT_FALSE(worn.oldSnakeData);
    Send(QueryResource());
    Send(ChangeEquip{{}, helmet, helmet, "T001", EEquipType::Head}, ECode::InputError_AlreadyEquiped);
    EXPECT_EQ(Send(TakeOffEquip{{}, helmet, "T001", EEquipType::Head}).snakedata.TypeID, "T001");

    // Play counts unlock skins on the server; the client only learns of them.
    EditOnServer([](StoredAccount& account) {
        // Three plays are enough for S002 but not for S003, so the two checks below hold the
        // threshold from both sides.
        account.Snake.SkinPlayNums["T001"] = 3;
        UnlockEarnedSkins(account, UserServer::Table);
    });
    Send(QueryResource());
    EXPECT_TRUE(AccountSkinExtension::HasSkin(Account::Current().Snake.Skin, "S002"));
    EXPECT_FALSE(AccountSkinExtension::HasSkin(Account::Current().Snake.Skin, "S003"));
    EXPECT_EQ(Send(ChangeSkin{{}, {}, "S002", true, "T001"}).OldEquipID, "S001");

    // The token stays forged to the end of the test, so whatever needs the session has to come
    // before this line.
    SystemConfig::AccessToken = "forged";
    EXPECT_EQ(ChangeSkin({}, {}, "S001", true).RequestAsync().get().Code, ECode::AuthenticationFail);
    EXPECT_EQ(TakeOffEquip({}, helmet, "T001", EEquipType::Head).RequestAsync().get().Code, ECode::AuthenticationFail);
}

TEST_F(UserServerTest, FollowsPostsBountiesAndBindsAccounts) {
    EXPECT_EQ(Send(OperateInteraction{{}, "Mango", EEventType::Follow}).Follow.FollowNums, 1);
    Send(OperateInteraction{{}, "Mango", EEventType::Follow}, ECode::InputError_Followed);
    EXPECT_EQ(Send(QueryInteractionEvent()).Events.at(0).Name, "Mango");
    EXPECT_EQ(Send(QueryPlayerData{{}, EPlayerListType::Friend, 10}).FriendList.size(), 1u);
    // The dearer bounty is refused and changes nothing, so the cheaper one after it is still paid
    // and counts as the first on Mango.
    Send(PostReward{{}, "Mango", EPostRewardLevel::God}, ECode::InputError_LackDiamond);
    Send(PostReward{{}, "Mango", EPostRewardLevel::Wolf});
    EXPECT_EQ(Send(QueryLeaderBoard_PlayerData{{}, "Mango"}).PlayerData.WantedNums, 1);

    const std::string name = Account::Current().Info.Name;
    // Signs in as another device that knows only the partner id just bound. The sign-in replaces
    // the current account, so finding the same name shows that the binding led back to the same
    // player.
    Authentication elsewhere(Const::UserServerUrl);
    elsewhere.DeviceID = "another device";
    elsewhere.LumoraOpenID = Send(ClientBindingLumora{{}, name}).OpenID;
    elsewhere.Request({}, {});
    EXPECT_EQ(Account::Current().Info.Name, name);

    // Deleting the account also ends its session: the token that worked a moment ago must now be
    // refused.
    EXPECT_EQ(DeleteAccount().Request().Code, ECode::Ok);
    EXPECT_EQ(QueryResource().RequestAsync().get().Code, ECode::AuthenticationFail);
}

TEST_F(UserServerTest, FollowsUpToTheBoundAndShowsTheLatestWithoutWaitingForTheAccounts) {
    const int most = servers.ClientSettings().MostFollows;
    // Deeds of accounts that are gone count against the bound, and show in no view.
    constexpr AccountId kGone = 1'000'000;
    AccountId noodle = 0;
    EditOnServer([&](StoredAccount& account) {
        // Leaves room for exactly one more. If the bound were 100, these would be 99, Mango would
        // be the hundredth and Noodle would be refused. The ids belong to no account, yet they use
        // up places.
        for (int i = 0; i < most - 1; ++i)
            account.Following.push_back({kGone + i, DateTime::UtcNow()});
    });
    Send(OperateInteraction{{}, "Mango", EEventType::Follow});
    Send(OperateInteraction{{}, "Noodle", EEventType::Follow}, ECode::InputError);
    // More followers than a view shows, and the oldest of them a player of the seed.
    servers.Accounts().Transact([&](Transaction& transaction) {
        // Noodle becomes the oldest follower, and as many newer entries as the bound follow, so
        // Noodle is the one entry too many. All the newer ones come from Mango and must show as a
        // single event.
        noodle = transaction.Named("Noodle").id;
        StoredAccount& me = transaction.Named(Account::Current().Info.Name);
        me.Followers.push_back({noodle, DateTime::UtcNow()});
        for (int i = 0; i < most; ++i)
            me.Followers.push_back({transaction.Named("Mango").id, DateTime::UtcNow()});
    });

    // Whoever holds the accounts meanwhile does not hold up a view.
    servers.Accounts().Transact([&](Transaction&) {
        // Both requests are sent while this thread is inside a transaction. If a view needed the
        // accounts it could not finish before the transaction ends, and the wait would run out
        // instead of being ready.
        auto view = QueryInteractionEvent().RequestAsync();
        auto friends = QueryPlayerData{{}, EPlayerListType::Friend, INT32_MAX}.RequestAsync();
        ASSERT_EQ(view.wait_for(std::chrono::seconds(60)), std::future_status::ready);
        ASSERT_EQ(friends.wait_for(std::chrono::seconds(60)), std::future_status::ready);
        const auto events = view.get().Events;
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].Name, "Mango");
        EXPECT_EQ(events[0].Event, EEventStatus::MutualFollow);
        EXPECT_EQ(friends.get().FriendList.size(), 1u);
    });
    EditOnServer([&](const StoredAccount& account) {
        // Mango took the last place, so the list is full but not over the bound, and the refused
        // follow of Noodle has left no entry.
        EXPECT_EQ(std::ssize(account.Following), most);
        EXPECT_EQ(std::ranges::count(account.Following, noodle, &Deed::By), 0);
    });
}

TEST_F(UserServerTest, ALonePlayerSeesFullBoardsAndOthersWithRecords) {
    // Every ranking is checked in every period, 16 boards in all, since a board that is full in
    // total might still be thin for a single day.
    for (const ERankMode mode : {ERankMode::Diamond, ERankMode::Ruby, ERankMode::SumKillNums, ERankMode::SurvivalTime})
        for (const ETimeMode period : {ETimeMode::Daily, ETimeMode::Weekly, ETimeMode::Monthly, ETimeMode::Total}) {
            const auto board = Send(QueryLeaderBoard{{}, mode, period});
            EXPECT_GE(board.PlayerDatas.size(), 30u);
            EXPECT_EQ(board.My.mName, Account::Current().Info.Name);
        }
    Send(QueryLeaderBoard{{}, ERankMode::Null, ETimeMode::Total}, ECode::InputError_Rank);

    // The name is asked for in lower case, and the answer carries it as the player wrote it.
    const PlayerData mango = Send(QueryLeaderBoard_PlayerData{{}, "mango"}).PlayerData;
    EXPECT_EQ(mango.Name, "Mango");
    EXPECT_FALSE(mango.HeroList.empty());
    EXPECT_TRUE(mango.AchievementList.contains(EAchievement::StandardLv));
    servers.Accounts().Transact(
        [](Transaction& transaction) { EXPECT_FALSE(transaction.Named("Mango").Battle.WinsRecord.empty()); });
}

// A board is drawn from the standings that the commits keep, while another request holds the accounts; each period
// counts what was won within it.
TEST_F(UserServerTest, LeaderboardsNeedNoLockAndCountEachPeriodOverItsOwnWindow) {
    // Today; the day before yesterday, in this week but last month; forty days ago, in the total alone.
    EditOnServer([](StoredAccount& account) {
        const DateTime now = DateTime::UtcNow();
        // Powers of ten show in the sum which wins were counted. From 1 January the week reaches
        // back to 30 December and gives 1 + 10 = 11, the month has only today's 1, and the total
        // is 111.
        AddScores(account, {.SumKillNums = 1}, now);
        AddScores(account, {.SumKillNums = 10}, now.AddDays(-2));
        AddScores(account, {.SumKillNums = 100}, now.AddDays(-40));
    });
    std::promise<void> locked, release;
    // Keeps a transaction open on another thread until the release. The main thread waits for the
    // first promise, so the accounts are surely held before a board is asked for.
    std::jthread holder([&] {
        servers.Accounts().Transact([&](Transaction&) {
            locked.set_value();
            release.get_future().wait();
        });
    });
    locked.get_future().wait();
    // Used instead of Send, whose comparison opens the accounts and would wait for the holder
    // without end.
    const auto board = [](ERankMode mode, ETimeMode period) {
        return QueryLeaderBoard{{}, mode, period}.RequestAsync().get();
    };
    for (const auto& [period, kills] :
         {std::pair(ETimeMode::Daily, 1), {ETimeMode::Weekly, 11}, {ETimeMode::Monthly, 1}, {ETimeMode::Total, 111}})
        EXPECT_EQ(board(ERankMode::SumKillNums, period).My.mScore, kills) << static_cast<int>(period);

    // The players seeded with the store won most of their diamonds before this month.
    const auto scoreOf = [&](const std::string& name, ETimeMode period) {
        const auto rows = board(ERankMode::Diamond, period).PlayerDatas;
        const auto row = std::ranges::find(rows, name, &QueryLeaderBoard::Rank::mName);
        // A name that is not on the board gives -1, so the later check for at least 0 also demands
        // that Mango has a row on the daily board.
        return row != rows.end() ? row->mScore : BigInt(-1);
    };
    EXPECT_GT(scoreOf("Mango", ETimeMode::Total), scoreOf("Mango", ETimeMode::Monthly));
    EXPECT_GE(scoreOf("Mango", ETimeMode::Monthly), scoreOf("Mango", ETimeMode::Daily));
    EXPECT_GE(scoreOf("Mango", ETimeMode::Daily), 0);
    // The edit below needs the accounts, so the holder has to let go first.
    release.set_value();
    holder.join();

    EditOnServer([](StoredAccount& account) { account.Info.IsBan = true; });
    EXPECT_EQ(board(ERankMode::Diamond, ETimeMode::Total).Code, ECode::Ban);
}

TEST_F(UserServerTest, SocialCommandsRefuseForgedTokensUnknownPlayersAndTheSenderHimself) {
    const std::string me = Account::Current().Info.Name;
    const BigInt before = Diamonds();
    Send(QueryLeaderBoard_PlayerData{{}, "Nobody at all"}, ECode::InputError_AccountDoNotExist);
    Send(PostReward{{}, "Nobody at all", EPostRewardLevel::Wolf}, ECode::InputError_AccountDoNotExist);
    Send(PostReward{{}, me, EPostRewardLevel::Wolf}, ECode::InputError_Player);
    // 5 and -1 are no bounty levels. They must be refused before a price is taken, which the
    // unchanged balance below confirms.
    Send(PostReward{{}, "Mango", static_cast<EPostRewardLevel>(5)}, ECode::InputError_Price);
    Send(PostReward{{}, "Mango", static_cast<EPostRewardLevel>(-1)}, ECode::InputError_Price);
    Send(OperateInteraction{{}, me, EEventType::Follow}, ECode::InputError_Player);
    Send(OperateInteraction{{}, "Nobody at all", EEventType::Follow}, ECode::InputError_AccountDoNotExist);
    Send(OperateInteraction{{}, "Mango", EEventType::CancelFollow}, ECode::InputError_NotFollow);
    EXPECT_EQ(Diamonds(), before);

    // The true token is kept and put back after the forged requests, so that the session is whole
    // again when they are done.
    const std::string token = SystemConfig::AccessToken;
    SystemConfig::AccessToken = "forged";
    const auto codeOf = [](const auto& command) { return EnumName(command.RequestAsync().get().Code); };
    const std::string refused = EnumName(ECode::AuthenticationFail);
    EXPECT_EQ(codeOf(QueryLeaderBoard{{}, ERankMode::Diamond, ETimeMode::Total}), refused);
    EXPECT_EQ(codeOf(QueryLeaderBoard_PlayerData{{}, "Mango"}), refused);
    EXPECT_EQ(codeOf(QueryWinRecords()), refused);
    EXPECT_EQ(codeOf(QueryInteractionEvent()), refused);
    EXPECT_EQ(codeOf(QueryPlayerData{{}, EPlayerListType::Friend, 10}), refused);
    EXPECT_EQ(codeOf(OperateInteraction{{}, "Mango", EEventType::Follow}), refused);
    EXPECT_EQ(codeOf(PostReward{{}, "Mango", EPostRewardLevel::Wolf}), refused);
    SystemConfig::AccessToken = token;
    servers.Accounts().Transact([&](Transaction& transaction) {
        const StoredAccount& mango = transaction.Named("Mango");
        // Looks at the target's side: none of the refused bounties or follows, whether from a
        // forged token or from the sender himself, may have left a trace on Mango.
        EXPECT_TRUE(mango.Bounties.empty());
        EXPECT_EQ(std::ranges::count(mango.Followers, transaction.Named(me).id, &Deed::By), 0);
    });
}

TEST_F(UserServerTest, ABountyIsChargedOnceAndOnlyToThoseWhoCanPay) {
    EditOnServer([](StoredAccount& account) { account.Info.Diamond_BigInt = 150; });
    Send(QueryResource());
    // The bounty costs 100, so 150 leaves 50. That no longer covers a second one, and both later
    // attempts must leave the 50 untouched.
    EXPECT_EQ(Send(PostReward{{}, "Mango", EPostRewardLevel::Wolf}).Diamond_BigInt.ToString(), "50");
    Send(PostReward{{}, "Mango", EPostRewardLevel::Wolf}, ECode::InputError_LackDiamond);
    Send(PostReward{{}, "Mango", EPostRewardLevel::God}, ECode::InputError_LackDiamond);
    EXPECT_EQ(Diamonds(), 50);
    servers.Accounts().Transact([](Transaction& transaction) {
        const std::vector<Deed>& bounties = transaction.Named("Mango").Bounties;
        ASSERT_EQ(bounties.size(), 1u);
        EXPECT_EQ(bounties[0].Amount, 100);
    });
    const auto posted = Send(QueryPlayerData{{}, EPlayerListType::WhoPostMeReward, 100});
    EXPECT_TRUE(posted.WhoPostMeRewards.PostReward.empty()) << "the bounty is on Mango, not on the poster";
}

// As the servers run by default.
class StrictUserServerTest : public UserServerTest {
protected:
    // Passes plain options, because the default argument of the base would allow unverified
    // sign-ins and the test commands.
    StrictUserServerTest() : UserServerTest(Options()) {}
};

TEST_F(StrictUserServerTest, NeitherSignsInWithAnUnprovenIdNorAnswersTheTestCommands) {
    const std::string victim = "Mango";
    // The ids are first tied to Mango, so that the attempts below name ids that really lead to an
    // account. With unknown ids a refusal would show less.
    servers.Accounts().Transact([&](Transaction& transaction) {
        StoredAccount& account = transaction.Named(victim);
        account.Lumora.OpenID = "partner of Mango";
        account.FaceBook.UserId = "facebook of Mango";
    });
    const Account before = Account::Current();
    // An id that belongs to another player and one that belongs to nobody are refused alike,
    // because neither is proven.
    for (const char* id : {"facebook of Mango", "my own facebook"}) {
        ClientBindingFB binding;
        binding.FBToken.UserId = id;
        Send(binding, ECode::InputError);
    }
    Send(ClientBindingLumora{{}, before.Info.Name}, ECode::InputError_LumoraDoNotBinding);
    EXPECT_EQ(AddAllSkin().Request().Code, ECode::Error);
    EXPECT_EQ(DeleteAccount().Request().Code, ECode::Error);
    IAPBuy unproven;
    unproven.ShopID = "U001";
    unproven.PurchaseJson = StoreOrder("GPA.9", UserServer::Table.Shop.GetByID("U001").ProductID);
    Send(unproven, ECode::Error);
    // Each refused command has to leave the account as it was: no added skins, no bound ids, and
    // the account itself still there to be read.
    EditOnServer([&](const StoredAccount& stored) {
        EXPECT_EQ(ToJson(stored.Snake.Skin), ToJson(before.Snake.Skin));
        EXPECT_TRUE(stored.FaceBook.UserId.empty() && stored.Lumora.OpenID.empty());
    });

    // Either id is presented from a new device. The sign-in may well succeed, but it must not lead
    // into Mango's account, and the session it gives has to work, as the last line checks.
    for (const auto& [facebook, partner] : {std::pair{"facebook of Mango", ""}, {"", "partner of Mango"}}) {
        Authentication thief(Const::UserServerUrl);
        thief.DeviceID = "the thief's device";
        thief.FBUserID = facebook;
        thief.LumoraOpenID = partner;
        thief.Request({}, {});
        EXPECT_NE(Account::Current().Info.Name, victim);
    }
    EXPECT_EQ(Send(QueryResource()).Code, ECode::Ok);
}

// A raw connection to a port on loopback.
class RawClient {
public:
    explicit RawClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    // The object owns its socket, so a copy would close the same descriptor a second time.
    ~RawClient() { close(socket_); }

    // False once the server has closed the connection.
    bool Send(std::string_view bytes) const { return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0; }
    // Reads until the server closes the connection or an error ends it, so it blocks for as long
    // as the server keeps the connection open.
    std::string ReceiveAll() const {
        std::string received;
        char buffer[4096];
        for (ssize_t count; (count = recv(socket_, buffer, sizeof buffer, 0)) > 0;)
            received.append(buffer, static_cast<std::size_t>(count));
        return received;
    }

private:
    int socket_;
};

TEST_F(UserServerTest, NeitherAChunkedBodyNorSlowClientsHoldUpTheOthersAndTheSlowAreClosed) {
    const int port = servers.Web().UserPort();
    const RawClient uploader(port);
    uploader.Send("POST /QueryResource HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n");
    // A chunk is its length in hex, a line break, the data and another line break; 65536 bytes are
    // announced as 10000.
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", 1 << 16, std::string(1 << 16, 'x'));
    // Sends at most 32 chunks, 2 MiB in all, and stops early once the server has closed. The
    // refusal must come without the body's end, which is never sent.
    for (int i = 0; i < 32 && uploader.Send(chunk); ++i) {
    }
    EXPECT_THAT(uploader.ReceiveAll(), testing::StartsWith("HTTP/1.1 411"));

    // Each sends a byte of its headers now and then, and never ends them, until the server closes it.
    constexpr int kTricklers = 200;
    // Held by pointer because the vector moves its elements as it grows, and a RawClient moved by
    // copying would have its socket closed by the old object.
    std::vector<std::unique_ptr<RawClient>> tricklers;
    for (int i = 0; i < kTricklers; ++i)
        tricklers.push_back(std::make_unique<RawClient>(port));
    std::atomic<bool> isOver = false;
    std::atomic<int> closed = 0;
    std::jthread trickle([&] {
        // Remembers who was closed already, so that each connection adds to the count once and is
        // not written to again.
        std::vector<bool> isClosed(kTricklers);
        // The first round sends the request line and the start of a header. Each later round adds
        // a single x every 200 milliseconds, so the connection is never idle for long and the
        // headers never end.
        for (std::string sent = "POST /QueryResource HTTP/1.1\r\nX-Slow: "; !isOver; sent = "x") {
            for (int i = 0; i < kTricklers; ++i)
                if (!isClosed[i] && !tricklers[i]->Send(sent))
                    isClosed[i] = (++closed, true);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    // Waiting in vain would take as long as the slow clients go on.
    auto honest = QueryResource().RequestAsync();
    const bool isServed = honest.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    // Polls for up to a minute until all 200 are closed, and ends sooner if they are. The check
    // after it tells the two cases apart.
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         closed < kTricklers && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Has to come before the assertions that may leave the test: the thread is joined on the way
    // out, and its loop ends only with this flag.
    isOver = true;
    EXPECT_EQ(closed, kTricklers);
    ASSERT_TRUE(isServed);
    EXPECT_EQ(honest.get().Code, ECode::Ok);
}

TEST_F(UserServerTest, RefusesARequestOfTooManyKeysWithoutWaitingForTheAccounts) {
    const std::string prop = Send(QueryPropsShop()).PropsList.begin()->first;
    // A purchase that would be valid by itself, with 5'000 needless keys added. Its 5'002 members
    // exceed the limit of 4096, so the number of keys is the only reason to refuse it.
    std::string request = fmt::format(R"({{"PropsID": "{}", "BuyNums": 1)", prop);
    for (int key = 0; key < 5'000; ++key)
        request += fmt::format(R"(, "k{}": 0)", key);
    // Built and encrypted by hand, since the ordinary command has no way to carry unknown keys.
    const Http::Request post{
        .url = fmt::format("http://127.0.0.1:{}/BuyProps", servers.Web().UserPort()),
        .body = StringEncrypt::Encrypt(request + "}", SystemConfig::UserKey()),
        .headers = {{"Content-Type", "application/json"}, {"Authorization", SystemConfig::AccessToken}}};

    const BigInt before = Diamonds();
    Response refusal;
    // Whoever holds the accounts meanwhile does not hold up the refusal.
    servers.Accounts().Transact([&](Transaction&) {
        // Sent from another thread, so that this one can go on holding the accounts while it waits
        // for the refusal.
        auto reply = std::async(std::launch::async, [&] { return Http::Send(post); });
        ASSERT_EQ(reply.wait_for(std::chrono::seconds(60)), std::future_status::ready);
        refusal = FromJson<Response>(StringEncrypt::Decrypt(reply.get().body, SystemConfig::UserKey()));
    });
    EXPECT_EQ(refusal.Code, ECode::InputError);
    EXPECT_THAT(refusal.Msg, HasSubstr("more than 4096 members"));
    EXPECT_EQ(Send(QueryResource()).Info.Diamond_BigInt, before);
}

TEST_F(UserServerTest, SaysWhenItsPortIsTaken) {
    // The running servers already listen on this port, so a second listener must fail, and with a
    // message that says why.
    EXPECT_THAT([&] { HttpListener(servers.Web().ConfigPort(), {}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("is in use")));
}

// The real program, killed without warning when this ends.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& data) {
        // The shell prints its own process id, and exec then turns that same process into the
        // server. The id read below is therefore the server's and not that of a shell around it.
        const std::string command =
            fmt::format("echo $$; exec '{}/bin/vyperon-local-servers' --free-ports --data-dir '{}'",
                        InstallDirectory().string(), data.string());
        output_ = popen(command.c_str(), "r");
        // Blocks until the server has written its first line, so the tests do not connect too
        // early. The address is read but not counted, which is why one value is expected.
        EXPECT_EQ(fscanf(output_, "%d Ready at %*s", &id_), 1);
    }
    ~ServerProcess() {
        // The id stays 0 if none could be read, and kill with 0 would hit the test's own process
        // group. The kill comes before pclose, which waits for the process to end.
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
        // Lives for one round of the loop, so the first server is killed before the second starts
        // on the same data.
        const ServerProcess process(data.Path());
        // Each start picks free ports, so the settings are read again to find the server of this
        // round. They can be read at once because the constructor above has waited for the server.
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
