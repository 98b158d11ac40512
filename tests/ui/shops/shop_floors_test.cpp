// The shop's floors in the whole game, against the local servers, some of whose answers are staged.
#include "engine/core/json.h"
#include "engine/device/services.h"
#include "tests/support/lobby_steps.h"
#include "ui/features/lobby_bouns.h"
#include "ui/framework/windows/common_reward.h"
#include "ui/shops/lobby_cat_house.h"
#include "ui/shops/lobby_shop.h"
#include "ui/shops/lobby_shop_diamond.h"
#include "ui/shops/lobby_shop_hero.h"
#include "ui/shops/lobby_shop_prop.h"
#include "userserver/commands/profile_commands.h"
#include "userserver/commands/string_encrypt.h"
#include "userserver/session/in_app_purchase.h"
#include "userserver/session/run_command.h"

#include <mutex>

namespace Vyperon {
namespace {

using ETag = Lobby_Shop_Self_Tag_Context::ETag;
using LocalServers::HttpReply;
using LocalServers::HttpRequest;

// A store that answers when the test says so, with an order of its own or a given one.
class TestStore final : public InAppPurchase {
public:
    // Answers at once, so a caller that waits for the product data can go on within the same call.
    void ReqProductData(Action onDone) override { onDone(); }
    // Only queues the purchase and takes over both callbacks. Nothing is decided until the test
    // calls Pay or Fail.
    void Buy(const std::string& productID, BuyOK ok, BuyFail fail) override {
        pending.push_back({productID, std::move(ok), std::move(fail)});
    }
    // Pays the oldest purchase that waits.
    void Pay(std::string orderId = "") {
        // The purchase leaves the queue before its callback runs, so a callback that buys again
        // cannot disturb the entry in use.
        Waiting purchase = Take();
        if (orderId.empty())
            orderId = fmt::format("GPA.{}", ++orders_);
        purchase.ok(purchase.productId,
                    ToJson(StoreBilling::Purchase{.orderId = orderId, .productId = purchase.productId}), "");
    }
    void Fail() { Take().fail("cancelled"); }

    struct Waiting {
        std::string productId;
        BuyOK ok;
        BuyFail fail;
    };
    std::vector<Waiting> pending;

private:
    // The call to at() throws when nothing waits, so a test whose purchase never reached the store
    // stops here.
    Waiting Take() {
        Waiting first = std::move(pending.at(0));
        pending.erase(pending.begin());
        return first;
    }
    int orders_ = 0;
};

// The first row for which the test holds, or null.
template <class Row, class Test>
Row* FindRow(const Collection<Row>& rows, Test test) {
    // The pointer leads into the collection itself and is good only until the rows are filled
    // anew. A test that reloads the shop has to copy what it needs first.
    for (Row& row : rows)
        if (test(row))
            return &row;
    return nullptr;
}

class ShopTest : public GameTest {
protected:
    ShopTest() : GameTest({.allowTestCommands = true}) {
        StartGame();
        LobbySteps::EnterLobby("Noodles");
        // Each command adds 1 when it starts and takes 1 off when it ends, so 0 means that none
        // was left open. Hooked up after the lobby is entered, so the commands of the login are
        // not counted.
        World::GameSystemEvents()->OnPreCommand.Add(&listener_, [this] { ++busy; });
        World::GameSystemEvents()->OnPostCommand.Add(&listener_, [this] { --busy; });
    }
    // The interceptor holds this fixture's pointer, so it is removed before the members it uses
    // are destroyed.
    ~ShopTest() override { Unstage(); }

    static UITheme_LobbyScene& Lobby() { return *UIWorld::UITheme_LobbyScene(); }
    static Lobby_Shop_Hero& Heroes() { return Lobby().Lobby_Shop_Hero(); }
    static Lobby_Shop_Prop& Props() { return Lobby().Lobby_Shop_Prop(); }
    static Lobby_Shop_Diamond& Diamonds() { return Lobby().Lobby_Shop_Diamond(); }
    static Common_ShowMessage& Box() { return Common().Common_ShowMessage(); }
    static bool IsClockShown() { return CommonTheme::Common_Loading().IsShowClock; }
    static bool IsOpen(UITheme_EWindow window) { return Lobby().IsWindowOpen(window); }
    static BigInt Held() { return Account::Current().Info.Diamond_BigInt; }

    // The servers' answer to every request of that command, while the function gives one; counts them all.
    void Stage(const std::string& command, std::function<std::optional<HttpReply>()> reply) {
        // Guards the staged answers and the counts, which both the test and the interceptor reach.
        const std::scoped_lock lock(mutex_);
        staged_[command] = std::move(reply);
        // The interceptor is set again on every call, but it reads the whole map, so commands
        // staged earlier stay staged.
        servers.Web().Intercept([this](const HttpRequest& request) -> std::optional<HttpReply> {
            const std::scoped_lock lock(mutex_);
            // The slash makes the whole last part of the path match, so a command whose name
            // merely ends in another's is not caught.
            for (auto& [command, reply] : staged_)
                if (request.path.ends_with("/" + command)) {
                    ++asked[command];
                    // An empty function only counts and lets the servers answer. The reply runs
                    // while the lock is held, so it must not call Stage, Unstage or Asked, which
                    // take the same lock.
                    return reply ? reply() : std::nullopt;
                }
            return std::nullopt;
        });
    }
    // Takes off the interceptor first and then forgets the answers. The counts stay, so later
    // checks compare with an earlier reading.
    void Unstage() {
        servers.Web().Intercept({});
        const std::scoped_lock lock(mutex_);
        staged_.clear();
    }
    int Asked(const std::string& command) {
        const std::scoped_lock lock(mutex_);
        // Only requests made while that command was staged are counted; a command never staged
        // gives 0.
        return asked[command];
    }
    template <class Result>
    static HttpReply Sealed(Result result) {
        // Takes the result by value so that it can mark it as successful, then encrypts it as the
        // client expects.
        result.Code = ECode::Ok;
        return {StringEncrypt::Encrypt(ToJson(result), Settings::Current().UserKey)};
    }
    // The text must be a valid time span, since the parsed value is used without a check. The
    // balance is the one now held, so that an offer does not change the player's diamonds.
    static HttpReply HeroOffer(const std::string& remain, std::vector<std::string> heroes = {"S006", "S011", "S016"}) {
        QuerySnakeShop::Result offer;
        offer.RemainTime = *TimeSpan::Parse(remain);
        offer.SnakeList = std::move(heroes);
        offer.CanRefresh = true;
        offer.RefreshNeedDiamond = 50;
        offer.Diamond_BigInt = Held();
        return Sealed(offer);
    }
    // Changes the stored account and then queries it, so that the client holds the same values
    // before the test goes on.
    void EditOnServer(const std::function<void(LocalServers::StoredAccount&)>& edit) {
        servers.Accounts().Transact([&](auto& transaction) { edit(transaction.Named(Account::Current().Info.Name)); });
        RunCommand(QueryResource());
    }
    void OpenFloor(ETag floor) {
        // A choice between three calls: anything that is neither Hero nor Prop opens the diamond
        // floor.
        floor == ETag::Hero   ? CommonTheme::OpenHeroShop()
        : floor == ETag::Prop ? CommonTheme::OpenPropShop()
                              : CommonTheme::OpenDiamondShop();
        Ui::Settle();
    }
    static void Exit() {
        Lobby().Lobby_Shop_Self().Exit();
        Ui::Settle();
    }

    int busy = 0;
    std::map<std::string, int> asked;

private:
    std::mutex mutex_;
    std::map<std::string, std::function<std::optional<HttpReply>()>> staged_;
    Tracked listener_;
};

TEST_F(ShopTest, TheFramePassesThroughTheHeroFloorAndExitsWhereItCameFrom) {
    // An empty function leaves the servers' own answer in place and only counts the requests.
    Stage("QuerySnakeShop", {});
    OpenFloor(ETag::Diamond);
    EXPECT_TRUE(IsOpen(UITheme_EWindow::Lobby_Shop) && IsOpen(UITheme_EWindow::Lobby_Shop_Self));
    EXPECT_TRUE(IsOpen(UITheme_EWindow::Lobby_Shop_Diamond));
    EXPECT_FALSE(IsOpen(UITheme_EWindow::Lobby_Shop_Hero) || IsOpen(UITheme_EWindow::Lobby_Self));
    // The hero floor opened on the way, and asked for its offer.
    EXPECT_EQ(Asked("QuerySnakeShop"), 1);
    const auto& bar = Lobby().Lobby_Shop_Self();
    EXPECT_TRUE(*bar.FindItemTag(ETag::Diamond)->IsUsing);
    EXPECT_FALSE(*bar.FindItemTag(ETag::Hero)->IsUsing);

    OpenFloor(ETag::Hero);
    EXPECT_TRUE(IsOpen(UITheme_EWindow::Lobby_Shop_Hero) && !IsOpen(UITheme_EWindow::Lobby_Shop_Diamond));
    // Pressing the floor that shows opens it anew.
    LobbySteps::Tap("floorHero");
    // One request on the way to the diamond floor, one for opening the hero floor and one for the
    // press on its tag make 3.
    EXPECT_EQ(Asked("QuerySnakeShop"), 3);

    // Only the hero-shop scene waits at the head of the queue; anything else leaves the shop as usual.
    UIWorld::NextOpenUI = {UITheme_EWindow::Lobby_Bouns};
    LobbySteps::Tap("Lobby_Shop_Self/exit");
    EXPECT_FALSE(IsOpen(UITheme_EWindow::Lobby_Shop) || IsOpen(UITheme_EWindow::Lobby_Shop_Self));
    EXPECT_FALSE(IsOpen(UITheme_EWindow::Lobby_Shop_Hero));
    EXPECT_TRUE(IsOpen(UITheme_EWindow::Lobby_Self));
    // This list is static, so what the test put into it must not stay behind for the next one.
    UIWorld::NextOpenUI.clear();
}

TEST_F(ShopTest, TheHeroRoomsStoreButtonComesBackToTheHeroRoom) {
    LobbySteps::Tap("Lobby_Self/heroes");
    WaitForWindow(UITheme_EWindow::HeroShop_Self);
    LobbySteps::Tap("HeroShop_Self/store");
    WaitForWindow(UITheme_EWindow::Lobby_Shop_Hero);
    // The store button leaves the hero room in this list, and the exit of the shop takes it out
    // again and goes there.
    EXPECT_EQ(UIWorld::NextOpenUI, std::vector{UITheme_EWindow::HeroShop_Self});
    EXPECT_FALSE(IsClockShown());
    LobbySteps::Tap("Lobby_Shop_Self/exit");
    WaitForWindow(UITheme_EWindow::HeroShop_Self);
    EXPECT_TRUE(UIWorld::NextOpenUI.empty());
}

TEST_F(ShopTest, AnOfferAtItsEdgeIsAskedForOnceMoreAndThenCountsDownADay) {
    // The cases are an offer that has run out, one with less than a second left, one of two days,
    // which is longer than a day, and one with a single second left.
    for (const char* remain : {"00:00:00", "00:00:00.4000000", "2.00:00:00", "00:00:01"}) {
        SCOPED_TRACE(remain);
        // The count runs on through the rounds, so each round measures from its own start.
        const int before = Asked("QuerySnakeShop");
        // Both requests of a round get the same answer. The second has to be accepted although it
        // is at the edge again, or the shop would never stop asking.
        Stage("QuerySnakeShop", [remain] { return HeroOffer(remain); });
        OpenFloor(ETag::Hero);
        EXPECT_EQ(Asked("QuerySnakeShop"), before + 1);
        EXPECT_TRUE(IsClockShown());
        // The goods of the first answer are held back while the clock runs and the second request
        // is due.
        EXPECT_EQ(Heroes().ItemHero.Count(), 0);
        engine.Run(1.6);
        EXPECT_EQ(Asked("QuerySnakeShop"), before + 2);
        EXPECT_FALSE(IsClockShown());
        EXPECT_EQ(Heroes().ItemHero.Count(), 3);
        EXPECT_EQ(*Heroes().CountDownTime, "23:59:59");
        // Three more seconds bring the count from 23:59:59 to 23:59:56, and no third request goes
        // out.
        engine.Run(3);
        EXPECT_EQ(Asked("QuerySnakeShop"), before + 2);
        EXPECT_EQ(*Heroes().CountDownTime, "23:59:56");
        // Closed at the end of a round, so that the next one opens the floor from the start.
        Exit();
    }
}

TEST_F(ShopTest, NeitherClosingNorAFailedRequeryLeavesTheClockOn) {
    for (const bool closes : {true, false}) {
        SCOPED_TRACE(closes ? "closed" : "failed");
        // No remaining time is set, so the offer is asked for again after a moment, and the clock
        // stays on until then.
        Stage("QueryPropsShop", [] {
            QueryPropsShop::Result offer;
            offer.PropsList["E0001"] = false;
            offer.Diamond_BigInt = Held();
            return Sealed(offer);
        });
        OpenFloor(ETag::Prop);
        EXPECT_TRUE(IsClockShown());
        // Both ways cut in while the second request is still due: either the floor closes, or the
        // request itself fails.
        if (closes)
            Exit();
        else
            Stage("QueryPropsShop", [] { return HttpReply{"", 500}; });
        engine.Run(1.5);
        EXPECT_FALSE(IsClockShown());
        // The staged offer holds one good, so a count of 5 shows that the list does not come from
        // it.
        if (!closes) {
            // The fallback goods, which count down a day.
            EXPECT_EQ(Props().ItemProp.Count(), 5);
            EXPECT_EQ(*Props().CountDownTime, "23:59:59");
            EXPECT_FALSE(*Props().CanRefresh);
        }
    }
}

TEST_F(ShopTest, BuyingTakesTheGoodThatWasChosenWhenTheQuestionOpened) {
    Stage("QuerySnakeShop", [] { return HttpReply{"", 500}; });
    OpenFloor(ETag::Hero);
    EXPECT_EQ(*Heroes().RequestType, CommonTheme::ERequest::Fail);
    // Called directly. A floor that failed to load has nothing chosen, so no question may open.
    Heroes().BuyHero();
    EXPECT_FALSE(Box().IsOpen);
    Exit();

    Unstage();
    // Plenty of diamonds, so that the press leads to the question about buying and not to the one
    // about a low balance.
    EditOnServer([](Account& account) { account.Info.Diamond_BigInt = 50'000; });
    // Beyond the last of three goods, so opening the floor has to bring it down to 2.
    UIWorld::Lobby_Shop_Hero_GoodIndex = 7;
    OpenFloor(ETag::Hero);
    ASSERT_EQ(Heroes().ItemHero.Count(), 3);
    EXPECT_EQ(UIWorld::Lobby_Shop_Hero_GoodIndex, 2);
    EXPECT_TRUE(*Heroes().ItemHero[2].IsSelecting);
    auto* unowned = FindRow(Heroes().ItemHero, [](const auto& cell) { return !*cell.IsBought; });
    ASSERT_TRUE(unowned);
    Heroes().ChooseHero(*unowned);
    // Copied now, because the offer staged below replaces the rows that the pointer leads to.
    const std::string wanted = unowned->ID;
    const BigInt price = unowned->Cost;
    const BigInt before = Held();
    LobbySteps::Tap("Lobby_Shop_Hero/buy");
    ASSERT_TRUE(Box().IsOpen);
    EXPECT_EQ(*Box().Message, fmt::format("Spend {} diamonds on this?", price.ToString()));

    // The count-down brings another offer while the question is open.
    Stage("QuerySnakeShop", [] { return HeroOffer("01:00:00", {"S001"}); });
    // Reloads the floor as the count-down would, without waiting for it. The count of 1 below
    // confirms that the chosen row has gone from the list.
    Heroes().QuerySnakeShop();
    ASSERT_EQ(Heroes().ItemHero.Count(), 1);
    // From here on the servers answer for themselves again, so queries after the purchase get real
    // offers.
    Unstage();
    LobbySteps::Tap("Common_ShowMessage/confirm");
    EXPECT_TRUE(AccountSkinExtension::HasSkin(Account::Current().Snake.Skin, wanted));
    // The balance falls by the price named in the question, whatever the reloaded floor now has
    // chosen.
    EXPECT_EQ(Held(), before - price);
    EXPECT_EQ(busy, 0);
}

TEST_F(ShopTest, TheTicketDialogClosesBeforeTheRefreshSoThatItsFailureStays) {
    // Without a ticket the refresh would not offer the choice that is pressed below.
    ASSERT_GT(AccountItemsExtension::GetByID(Account::Current().Items, kRefreshTicketID), 0);
    OpenFloor(ETag::Hero);
    // Staged only after the floor has opened, so that the refresh is the request that fails.
    Stage("QuerySnakeShop", [] { return HttpReply{"", 500}; });
    LobbySteps::Tap("Lobby_Shop_Hero/refresh");
    ASSERT_TRUE(Box().IsOpen);
    EXPECT_EQ(*Box().ButtonType, Common_ShowMessage::EButtonType::TwoImageButtonAndExit);
    LobbySteps::Tap("Common_ShowMessage/leftChoice");
    // The ticket question and the failure message share one box. Had the question closed after the
    // refresh, it would have taken the message away with it.
    EXPECT_TRUE(Box().IsOpen);
    EXPECT_EQ(*Box().Message, LocalizationLgg::GetText("Message_063"));
    EXPECT_FALSE(IsClockShown());
}

TEST_F(ShopTest, AFailedExchangeRunsTheFailPathAndEndsTheBusyBracket) {
    // An offer that names a hero without a row.
    Stage("QuerySnakeShop", [] { return HeroOffer("01:00:00", {"S999"}); });
    OpenFloor(ETag::Hero);
    // One id without a row fails the whole offer, and no part of it is shown.
    EXPECT_EQ(*Heroes().RequestType, CommonTheme::ERequest::Fail);
    EXPECT_EQ(Heroes().ItemHero.Count(), 0);
    EXPECT_EQ(*Box().Message, "商店刷新異常");
    LobbySteps::Tap("Common_ShowMessage/confirm");
    Exit();

    Unstage();
    EditOnServer([](Account& account) { account.Info.Diamond_BigInt = 50'000; });
    OpenFloor(ETag::Prop);
    const BigInt before = Held();
    // Only the purchase fails; the floor has already loaded its goods from the servers.
    Stage("BuyProps", [] { return HttpReply{"", 500}; });
    const int failsBefore = Asked("BuyProps");
    LobbySteps::Tap("Lobby_Shop_Prop/buy");
    LobbySteps::Tap("Common_ShowMessage/confirm");
    // The failed request is sent once and not tried again.
    EXPECT_EQ(Asked("BuyProps"), failsBefore + 1);
    // The end of the command has to be announced on failure too, or the count would stay at 1.
    EXPECT_EQ(busy, 0);
    EXPECT_FALSE(IsClockShown());
    EXPECT_FALSE(*Props().IsBought);
    EXPECT_EQ(Held(), before);
}

TEST_F(ShopTest, BuysAPropAndAPieceAndTellsThePlayerWhenDiamondsRunShort) {
    EditOnServer([](Account& account) { account.Info.Diamond_BigInt = 50'000; });
    OpenFloor(ETag::Prop);
    std::vector<std::string> bought;
    // One round buys a good whose id does not start with EQ and the next buys one that does. The
    // servers choose the offer, so a kind may be missing; at least one purchase is required after
    // the loop.
    for (const char* kind : {"E0", "EQ"}) {
        const bool isEquip = std::string_view(kind) == "EQ";
        auto* good = FindRow(Props().ItemProp, [&](const auto& cell) {
            return !*cell.IsBought && cell.ID->starts_with("EQ") == isEquip;
        });
        if (!good)
            continue;
        Props().ChooseProp(*good);
        const BigInt before = Held(), price = good->Cost;
        LobbySteps::Tap("Lobby_Shop_Prop/buy");
        LobbySteps::Tap("Common_ShowMessage/confirm");
        EXPECT_EQ(Held(), before - price);
        // The pointer still holds after the purchase, because buying marks the row in place and
        // does not fill the list anew.
        EXPECT_TRUE(*good->IsBought && *Props().IsBought);
        bought.push_back(good->ID);
    }
    EXPECT_FALSE(bought.empty());

    // The floor stays open, so the next press has to notice the new balance by itself.
    EditOnServer([](Account& account) { account.Info.Diamond_BigInt = 0; });
    auto* unbought = FindRow(Props().ItemProp, [](const auto& cell) { return !*cell.IsBought; });
    ASSERT_TRUE(unbought);
    Props().ChooseProp(*unbought);
    LobbySteps::Tap("Lobby_Shop_Prop/buy");
    EXPECT_EQ(*Box().Message, LocalizationLgg::GetText("CommonTheme_001"));
    // Visiting the shop leads to its diamond floor.
    LobbySteps::Tap("Common_ShowMessage/confirm");
    EXPECT_TRUE(IsOpen(UITheme_EWindow::Lobby_Shop_Diamond));
    EXPECT_FALSE(IsOpen(UITheme_EWindow::Lobby_Shop_Prop));
}

TEST_F(ShopTest, TheTestStoreBuysAPackAndHasAReceiptRefused) {
    OpenFloor(ETag::Diamond);
    auto& floor = Diamonds();
    // The desktop has no store: its packs say so, and their button is greyed.
    EXPECT_FALSE(floor.CanBuy);
    EXPECT_TRUE(Ui::IsShown("=" + LocalizationLgg::GetText("Lobby_Shop_CashPackElsewhere")));
    // A press on the greyed button must leave no trace: no waiting, no clock and no window.
    LobbySteps::Tap("Lobby_Shop_Diamond/buy");
    EXPECT_FALSE(floor.WaitRespond || IsClockShown() || Box().IsOpen || Common().Common_Reward().IsOpen);
    LobbySteps::Tap("Lobby_Shop_Diamond/pack4");
    EXPECT_TRUE(floor.CanBuy) << "rubies are spent here";

    auto store = std::make_unique<TestStore>();
    // The reference is taken before the pointer is handed over. From then on the manager owns the
    // store, and the reference is good for as long as it keeps it.
    TestStore& shop = *store;
    World::IAPMgr()->UseStore(std::move(store));
    // NT03, bought as chosen at the press while the player looks at another pack.
    floor.ChooseDiamondGoods(floor.ItemGoods[2]);
    EXPECT_EQ(*floor.ItemGoods[2].Reward, "3300");
    EXPECT_EQ(*floor.ItemGoods[2].RewardPlus, "+2000");
    EXPECT_EQ(*floor.ItemGoods[2].CostInfo, "TWD 330");
    LobbySteps::Tap("Lobby_Shop_Diamond/buy");
    EXPECT_TRUE(IsClockShown() && floor.WaitRespond);
    // Another pack is chosen while the first purchase waits. The credit checked below must still
    // be that of the pack that was bought.
    floor.ChooseDiamondGoods(floor.ItemGoods[6]);
    BigInt seen;
    Tracked listener;
    // Records the balance at the moment of the event, to be compared with the final one.
    World::GameSystemEvents()->OnDiamondChange.Add(&listener, [&] { seen = Held(); });
    const BigInt before = Held();
    // The order id is given by hand so that the same one can be used again below.
    shop.Pay("GPA.1");
    Ui::Settle();
    const BigInt credited = UserServer::Table.Shop.GetByID("U003").GetDiamond;
    EXPECT_EQ(Held(), before + credited);
    EXPECT_EQ(seen, Held()) << "the event came before the account held the balance";
    EXPECT_TRUE(Common().Common_Reward().IsOpen);
    EXPECT_EQ(*Common().Common_Reward().ItemReward[0].Amount, "x" + CommonTheme::DigitalComma(credited));
    LobbySteps::Tap("Common_Reward/confirm");

    // The same order again: refused, and no popup.
    LobbySteps::Tap("Lobby_Shop_Diamond/buy");
    shop.Pay("GPA.1");
    Ui::Settle();
    EXPECT_EQ(Held(), before + credited);
    EXPECT_FALSE(Common().Common_Reward().IsOpen);
    EXPECT_EQ(*Box().Message, LocalizationLgg::GetText("Lobby_Shop_014"));
    // The refusal is also logged, exactly once, and this takes the entry out.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("The order was paid out before"));
    LobbySteps::Tap("Common_ShowMessage/confirm");

    // Each purchase waits its own fifteen seconds. The busy clock keeps a finger from a second one, code does not.
    LobbySteps::Tap("Lobby_Shop_Diamond/buy");
    engine.Run(10);
    // Starts a second purchase at 10 seconds while the first still waits.
    floor.BuyGoods();
    // At 16 seconds the first purchase is past its limit of 15, but the second runs until 25, so
    // the floor goes on waiting. Ten more seconds reach 26, when both are over.
    engine.Run(6);
    EXPECT_TRUE(floor.WaitRespond);
    EXPECT_FALSE(Box().IsOpen);
    engine.Run(10);
    EXPECT_FALSE(floor.WaitRespond || IsClockShown());
    EXPECT_EQ(*Box().Message, LocalizationLgg::GetText("Lobby_Shop_020"));
    // The store still holds both purchases. A refusal that arrives after the time has run out
    // replaces the message about the wait.
    shop.Fail();
    EXPECT_EQ(*Box().Message, LocalizationLgg::GetText("Lobby_Shop_014"));
}

TEST_F(ShopTest, ChangesRubiesIntoTheDiamondsThatTheServerGives) {
    // One ruby short of the price of 49.
    EditOnServer([](Account& account) { account.Info.Ruby = 48; });
    OpenFloor(ETag::Diamond);
    auto& floor = Diamonds();
    ASSERT_EQ(floor.ItemGoods[4].Type, Lobby_Shop_Diamond_Goods_Context::EType::Lumora01);
    LobbySteps::Tap("pack4");
    LobbySteps::Tap("Lobby_Shop_Diamond/buy");
    EXPECT_EQ(*Box().ButtonType, Common_ShowMessage::EButtonType::TwoButton);
    LobbySteps::Tap("Common_ShowMessage/leftChoice");

    // Exactly the price is enough for this pack, and the purchase brings the rubies to 0.
    EditOnServer([](Account& account) { account.Info.Ruby = 49; });
    const BigInt before = Held();
    BigInt seen;
    Tracked listener;
    // As in the store test, notes what the account held when the event came, so an event fired too
    // early would show.
    World::GameSystemEvents()->OnDiamondChange.Add(&listener, [&] { seen = Held(); });
    LobbySteps::Tap("Lobby_Shop_Diamond/buy");
    EXPECT_EQ(*Box().Message, "Spend 49 rubies on this pack?");
    LobbySteps::Tap("Common_ShowMessage/confirm");
    EXPECT_EQ(Held(), before + 19'000);
    EXPECT_EQ(seen, Held());
    EXPECT_EQ(Account::Current().Info.Ruby, 0);
    EXPECT_EQ(*Common().Common_Reward().ItemReward[0].Amount, "x19000");
    EXPECT_EQ(busy, 0);
}

// Choosing a good fires the cues that make its display and the counter pop; each choice fires them afresh.
TEST_F(ShopTest, ChoosingAGoodPopsItsDisplayAndTheCounter) {
    // The window must contain an object of that name with a widget, since neither step is checked
    // before use.
    const auto marked = [](const UITheme_Basic& window, std::string_view mark) -> Widget& {
        return *window.Object().FindDescendant(mark)->Get<Widget>();
    };
    const auto stateOf = [&](const UITheme_Basic& window, std::string_view mark) {
        return marked(window, mark).Get("state").As<std::string>();
    };
    OpenFloor(ETag::Prop);
    for (int i = 0; i < 2; ++i) {
        // Overwrites the cues left from the round before, so that the checks below pass only if
        // this choice sets them again.
        marked(Props(), "MainGoods").SetTrigger("");
        marked(Props(), "ItemInfoPanel").SetTrigger("");
        Props().ChooseProp(Props().ItemProp[i]);
        EXPECT_EQ(stateOf(Props(), "MainGoods"), "Switch");
        EXPECT_EQ(stateOf(Props(), "ItemInfoPanel"), "Open");
    }
    OpenFloor(ETag::Diamond);
    LobbySteps::Tap("Lobby_Shop_Diamond/pack2");
    EXPECT_EQ(stateOf(Diamonds(), "MainGoods"), "Switch");
    EXPECT_EQ(stateOf(Diamonds(), "BuyInfo"), "Action");
}

TEST_F(ShopTest, TheTicketShopsOnlySayThatNothingIsSold) {
    auto& tickets = Lobby().Lobby_CatHouse();
    Lobby().UseWindow(UITheme_EWindow::Lobby_CatHouse);
    Ui::Settle();
    EXPECT_EQ(*tickets.NowChooseTicket, Lobby_CatHouse_Context::ETicket::Copper);
    EXPECT_TRUE(*tickets.CanBuy);
    EXPECT_EQ(*tickets.GoldInfo, LocalizationLgg::GetText("Lobby_CatHouse_004") + "20%");
    LobbySteps::Tap("packGold");
    EXPECT_EQ(*tickets.NowChooseTicket, Lobby_CatHouse_Context::ETicket::Gold);
    // A copy of the whole account, so that the comparison at the end has the state from before the
    // press.
    const Account before = Account::Current();
    LobbySteps::Tap("Lobby_CatHouse/buy");
    EXPECT_EQ(*Box().Message, LocalizationLgg::GetText("Message_015"));
    LobbySteps::Tap("Common_ShowMessage/confirm");
    LobbySteps::Tap("Lobby_CatHouse/close");
    EXPECT_FALSE(tickets.IsOpen);
    // Called once more with the window closed. Comparing the info as JSON catches a change in any
    // field written there, not only in the diamonds.
    tickets.Gold();
    EXPECT_EQ(ToJson(Account::Current().Info), ToJson(before.Info));

    auto& event = Lobby().Lobby_CatHouseEvent();
    Lobby().UseWindow(UITheme_EWindow::Lobby_CatHouseEvent);
    Ui::Settle();
    EXPECT_EQ(*event.Price, "NTD 350");
    EXPECT_EQ(*event.TicketInfo, LocalizationLgg::GetText("Lobby_CatHouseEvent_006") + "5%");
}

TEST_F(ShopTest, ThePassButtonOfTheRewardsLeadsToThePropFloor) {
    Lobby().UseWindow(UITheme_EWindow::Lobby_Bouns);
    Ui::Settle();
    Lobby().Lobby_Bouns().BuyTicket();
    Ui::Settle();
    EXPECT_TRUE(IsOpen(UITheme_EWindow::Lobby_Shop_Prop));
    // The exit leads to the lobby itself and not back to the rewards window where the visit began.
    Exit();
    EXPECT_TRUE(IsOpen(UITheme_EWindow::Lobby_Self));
}

} // namespace
} // namespace Vyperon
