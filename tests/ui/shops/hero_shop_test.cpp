/*
 * Plays the hero room through taps against the local servers, comparing what the windows show with
 * the client's account and with the account that the servers store. The fixture edits the stored
 * account, has the client query it and only then opens the room, so the windows are built from the
 * prepared goods. The tests then choose heroes, skins and pieces and read the window contexts.
 * Some stage a web reply, or alter the client's tables and records and enter the room a second
 * time, since the list is built on entering.
 */
#include "engine/core/json.h"
#include "foundation/tables/tables.h"
#include "local_servers/accounts/account_upkeep.h"
#include "match/snake/dudav_izave.h"
#include "match/world/snake_manager.h"
#include "tests/support/lobby_steps.h"
#include "tests/support/match_steps.h"
#include "ui/framework/helpers/info_window.h"
#include "ui/shops/hero_shop_self.h"
#include "ui/shops/hero_shop_windows.h"
#include "userserver/commands/profile_commands.h"
#include "userserver/commands/string_encrypt.h"

namespace Vyperon {
namespace {

using EEquip = CommonTheme::EEquip;
using EPerformance = CommonTheme::EPerformance;

// A player who owns a second hero with two of its skins, a third hero, two helmets and a tail, in the hero room.
class HeroShopTest : public GameTest {
protected:
    // The order of these steps matters. OnServer finds the stored account by the name of the
    // player logged in, so the lobby comes first; the query follows the edit, because the room
    // reads the client's copy.
    HeroShopTest() {
        StartGame();
        LobbySteps::EnterLobby("Noodles");
        OnServer([](LocalServers::StoredAccount& account) {
            // S006 and S007 belong to one hero and S011 to another. The skins go only to the
            // stored account and are never worn, so both heroes still count as new.
            for (const char* skin : {"S006", "S007", "S011"})
                LocalServers::GrantSkin(account, UserServer::Table, skin);
            // Starts from no pieces at all, so that the counts and indexes in the equipment test
            // depend on nothing but the three grants that follow.
            account.Items.Equipment.clear();
            for (const char* piece : {"EQ0001", "EQ0003", "EQ0004"})
                LocalServers::GrantItems(account, UserServer::Table, piece, 1);
        });
        QueryResource().Request({}, {});
        EnterHeroRoom();
    }

    // Edits the stored account within one transaction and leaves the client's copy as it was.
    // Tests also use it to read, with their expectations placed inside the function.
    void OnServer(const std::function<void(LocalServers::StoredAccount&)>& edit) {
        servers.Accounts().Transact([&](auto& transaction) { edit(transaction.Named(Account::Current().Info.Name)); });
    }

    // Needs the lobby to be showing, because it taps a lobby button. The extra 2.5 seconds of game
    // time let what the room starts on opening run on before a test reads it.
    void EnterHeroRoom() {
        LobbySteps::Tap("Lobby_Self/heroes");
        WaitForWindow(UITheme_EWindow::HeroShop_Self);
        engine.Run(2.5);
    }

    // The windows are looked up at each call and not kept, because some tests leave the room and
    // enter it again.
    static HeroShop_Self& Room() { return UIWorld::UITheme_HeroShopScene()->HeroShop_Self(); }
    static HeroShop_Equipment& Equipment() { return UIWorld::UITheme_HeroShopScene()->HeroShop_Equipment(); }
    static HeroShop_HeroInfo& Info() { return UIWorld::UITheme_HeroShopScene()->HeroShop_HeroInfo(); }

    static std::vector<std::string> Heroes() {
        std::vector<std::string> ids;
        for (const HeroShop_Self_Hero_Context& row : Room().ItemHero)
            ids.push_back(row.ID);
        return ids;
    }
    // A hero is named by its basic skin, even while it wears another. The wait ends as soon as the
    // carousel reports the hero; the 0.3 seconds after it give sizes and chart time to follow.
    void ChooseHero(const std::string& basicSkin) {
        LobbySteps::Tap("HeroShop_Self/hero_" + basicSkin);
        WaitUntil("the carousel to reach " + basicSkin, [&] { return Room().NowHeroID() == basicSkin; });
        engine.Run(0.3);
    }
    // Works out the expected chart from the table's ranks with the game's own functions. It
    // therefore proves that the window passes in the right skin and pieces, not that the formula
    // is right. The second argument holds the ranks that worn pieces add, such as {3, 2, 0, 1, 0}
    // for EQ0003.
    static std::vector<float> ChartOf(const std::string& skin, HeroAbility::Values worn = {}) {
        return HeroAbility::Weights(HeroAbility::Ranks(UserServer::Table.Snake.GetByID(skin)), worn);
    }
};

TEST_F(HeroShopTest, OpensOnTheHeroInBattleWithNewHeroesFirst) {
    EXPECT_EQ(Heroes(), (std::vector<std::string>{"S006", "S011", "S001"}));
    EXPECT_EQ(Room().NowHeroID(), "S001");
    // The new heroes S006 and S011 take places 0 and 1, which leaves S001 at 2, and the carousel
    // opens there and not at the front.
    EXPECT_EQ(Room().SkinIconAnchor_Hero().NowMidSkinIconIndex, 2);
    EXPECT_TRUE(Room().CanUseHeroInteraction);
    EXPECT_TRUE(Room().IsShowHero);
    EXPECT_TRUE(Room().HeroFightButtonType == EPerformance::Using);
    EXPECT_TRUE(Room().ItemHero[2].Type == EEquip::Equiped);
    EXPECT_TRUE(Room().ItemHero[0].IsNew);
    EXPECT_EQ(Room().ItemHero[0].ItemStar.Count(), 2);

    const auto& skins = Room().ItemSkinInfoSkin;
    // Asserted, since the lines below index into the list and must not run on a shorter one.
    ASSERT_EQ(skins.Count(), 5);
    EXPECT_TRUE(skins[0].Type == EEquip::Equiped);
    EXPECT_TRUE(skins[0].IsSelecting);
    EXPECT_TRUE(skins[1].Type == EEquip::Locked);
    // Progress reads as the count reached over the count needed, here none of 3.
    EXPECT_EQ(skins[1].UnlockInfo, GetText("HeroShop_Self_015") + ": (0 / 3)");
    EXPECT_EQ(skins[2].UnlockValue, "0 / 10");
    EXPECT_TRUE(UIWorld::UITheme_HeroShopScene()->IsWindowOpen(UITheme_EWindow::HeroShop_HeroInfo));
    // Pointwise compares the lengths too, so a chart with a value missing or added fails as well.
    EXPECT_THAT(Info().List_Ability, testing::Pointwise(testing::FloatEq(), ChartOf("S001")));
    EXPECT_EQ(Ui::TextOf("HeroShop_Self/fight"), GetText("HeroShop_Self_Fight_Using"));
}

// Each of the three listed heroes comes to the middle when tapped, and the strip rests on it alone.
TEST_F(HeroShopTest, ATappedHeroComesToTheMiddle) {
    // From S001 at place 2 the walk visits places 0, 2, 1 and 0, so it covers long and short moves
    // in both directions.
    for (const char* hero : {"S006", "S001", "S011", "S006"}) {
        ChooseHero(hero);
        EXPECT_EQ(Room().ItemSkinInfoSkin[0].ID, hero);
        int fullSize = 0;
        // Adds 1 for each row at exactly full size. A strip stopped between two heroes would give
        // 0 here, and a row that failed to shrink would give 2.
        for (const HeroShop_Self_Hero_Context& row : Room().ItemHero)
            fullSize += row.Size == 1.f;
        EXPECT_EQ(fullSize, 1) << hero;
    }
}

TEST_F(HeroShopTest, TheChosenSkinGoesIntoBattle) {
    ChooseHero("S006");
    EXPECT_TRUE(Room().HeroFightButtonType == EPerformance::UnUse);
    // The fixture grants only the first two skins of this hero, so the one at index 2 is locked.
    // It can be looked at, and the button then shows the way to unlock it.
    LobbySteps::Tap("HeroShop_Self/skin2");
    EXPECT_TRUE(Room().HeroFightButtonType == EPerformance::Lock);
    EXPECT_TRUE(Room().IsShowHeroUnlockInfo);
    EXPECT_EQ(Room().HeroUnlockInfo, Room().ItemSkinInfoSkin[2].UnlockInfo);

    LobbySteps::Tap("HeroShop_Self/skin1");
    EXPECT_EQ(Room().NowChooseSkin->ID, "S007");
    // The carousel takes over the picture as soon as a skin is chosen, before it is sent into
    // battle.
    EXPECT_EQ(Room().ItemHero[0].Icon, "S007_f");
    LobbySteps::Tap("HeroShop_Self/fight");
    EXPECT_EQ(Account::Current().Snake.Skin.EquipID, "S007");
    EXPECT_TRUE(Room().HeroFightButtonType == EPerformance::Change);
    EXPECT_EQ(Room().Avatar, "S007_f");
    EXPECT_TRUE(Room().ItemHero[0].Type == EEquip::Equiped);
    // S001 has to lose its mark in the same step, or two heroes would show as equipped.
    EXPECT_TRUE(Room().ItemHero[2].Type == EEquip::UnEquip);
    // Looks at the servers' side, as the checks above would also pass if only the client had
    // changed.
    OnServer([](LocalServers::StoredAccount& account) { EXPECT_EQ(account.Snake.Skin.EquipID, "S007"); });
    // Now the button only says so: a further press sends nothing.
    int changes = 0;
    // Only counts. Returning nullopt passes the request on to the servers' usual handling, so a
    // change that was sent would still take effect.
    servers.Web().Intercept([&](const LocalServers::HttpRequest& request) -> std::optional<LocalServers::HttpReply> {
        changes += request.path.ends_with("ChangeSkin");
        return std::nullopt;
    });
    LobbySteps::Tap("HeroShop_Self/fight");
    // The interceptor holds a reference to the local counter, so it is taken off before that goes
    // out of scope.
    servers.Web().Intercept({});
    EXPECT_EQ(changes, 0);

    // Back in the room, the carousel stops at the hero in battle, in the skin it wears. Its basic skin has never
    // been worn, so it still counts as new.
    LobbySteps::Tap("HeroShop_Self/back");
    WaitForWindow(UITheme_EWindow::Lobby_Self);
    EnterHeroRoom();
    EXPECT_EQ(Heroes(), (std::vector<std::string>{"S006", "S011", "S001"}));
    EXPECT_EQ(Room().NowHeroID(), "S006");
    EXPECT_EQ(Room().NowChooseSkin->ID, "S007");
}

// The next match, in a room of the game server or in training, shows the hero in the skin sent into battle.
class HeroShopMatchTest : public HeroShopTest, public testing::WithParamInterface<bool> {};

// With true the hero enters a match in a room, with false the training from the lobby. Both ways
// must carry over the skin that the hero room left in the account.
TEST_P(HeroShopMatchTest, TheNextMatchWearsTheChosenSkin) {
    ChooseHero("S006");
    LobbySteps::Tap("HeroShop_Self/skin1");
    LobbySteps::Tap("HeroShop_Self/fight");
    LobbySteps::Tap("HeroShop_Self/back");
    WaitForWindow(UITheme_EWindow::Lobby_Self);
    if (GetParam()) {
        MatchSteps::EnterMatch();
    } else {
        LobbySteps::Tap("Lobby_Self/train");
        // The snake does not exist until the training has started, and the check below goes
        // through this pointer, so the wait has to come first.
        WaitUntil("the training", [] { return DudavIzaveSnakeManager::gSnake != nullptr; });
    }
    EXPECT_EQ(DudavIzaveSnakeManager::gSnake->playerModelName, "S007");
}

INSTANTIATE_TEST_SUITE_P(RoomOrTraining, HeroShopMatchTest, testing::Bool());

// Fault mended: a server that leaves the old skin out still refreshes the hero that was in battle.
TEST_F(HeroShopTest, AnEmptyOldSkinMeansTheOneWornBefore) {
    ChooseHero("S006");
    // Answers ChangeSkin alone and lets other requests through. The servers never see the change,
    // so this test can judge only the client's side.
    servers.Web().Intercept([](const LocalServers::HttpRequest& request) -> std::optional<LocalServers::HttpReply> {
        if (!request.path.ends_with("ChangeSkin"))
            return std::nullopt;
        const std::string reply =
            R"({"Code":1,"OldEquipID":"","NewEquipID":"S006","AlreadyEquipedIDs":["S001","S006"]})";
        // The client decrypts replies with the user's key, so a staged body has to be encrypted
        // with that key as well.
        return LocalServers::HttpReply{StringEncrypt::Encrypt(reply, Settings::Current().UserKey)};
    });
    LobbySteps::Tap("HeroShop_Self/fight");
    servers.Web().Intercept({});
    // Row 2 is S001, which the reply does not name as the old skin. The client has to remember
    // what was worn before it stores the new id, or this row would keep its mark.
    EXPECT_TRUE(Room().ItemHero[2].Type == EEquip::UnEquip);
    EXPECT_TRUE(Room().ItemHero[0].Type == EEquip::Equiped);
}

TEST_F(HeroShopTest, APieceIsWornAndTakenOffAndTheChartFollows) {
    LobbySteps::Tap("HeroShop_Self/helmet");
    ASSERT_TRUE(UIWorld::UITheme_HeroShopScene()->IsWindowOpen(UITheme_EWindow::HeroShop_Equipment));
    // Of the three granted pieces only the two helmets may be listed; the tail belongs to another
    // slot.
    ASSERT_EQ(Equipment().ItemEquipment.Count(), 2);
    EXPECT_EQ(Equipment().ItemEquipment[0].ID, "EQ0003") << "the rarest first";
    EXPECT_FALSE(Equipment().IsHaveInfo);

    LobbySteps::Tap("HeroShop_Equipment/piece_EQ0003/equip");
    EXPECT_TRUE(Equipment().ItemEquipment[0].Type == EEquip::Equiped);
    EXPECT_EQ(Equipment().Info, UserServer::Table.Equip.GetByID("EQ0003").Contents());
    EXPECT_TRUE(Info().ItemEquip[0].IsEquip);
    // EQ0003 adds 3 to length, the first of the five ranks in the chart check below.
    EXPECT_DOUBLE_EQ(Equipment().AllLengthRank, 3);
    // Gives the chart a second of game time before its values are compared.
    engine.Run(1);
    EXPECT_THAT(Info().List_Ability, testing::Pointwise(testing::FloatEq(), ChartOf("S001", {3, 2, 0, 1, 0})));

    // Another piece takes its place, and the first is free again.
    LobbySteps::Tap("HeroShop_Equipment/piece_EQ0001/equip");
    // Wearing a piece does not sort the list again: EQ0003 stays at index 0 and EQ0001 at 1.
    EXPECT_TRUE(Equipment().ItemEquipment[0].Type == EEquip::UnEquip);
    EXPECT_TRUE(Equipment().ItemEquipment[1].Type == EEquip::Equiped);
    // The new piece replaces the old one's rank. Were both counted, this would be 3 + 1 = 4.
    EXPECT_DOUBLE_EQ(Equipment().AllLengthRank, 1);

    LobbySteps::Tap("HeroShop_Equipment/piece_EQ0001/takeoff");
    EXPECT_EQ(Equipment().NowEquip, nullptr);
    EXPECT_DOUBLE_EQ(Equipment().AllLengthRank, 0);
    EXPECT_FALSE(Info().ItemEquip[0].IsEquip);
    EXPECT_THAT(Info().List_Ability, testing::Pointwise(testing::FloatEq(), ChartOf("S001")));
    // Both the piece that was replaced and the one taken off must be free in the stored account,
    // too.
    OnServer([](LocalServers::StoredAccount& account) {
        for (const auto& [key, piece] : account.Items.Equipment)
            EXPECT_EQ(piece.EquipOnSnake, "") << piece.ID;
    });
}

// Fault mended: with the equipment panel off, a new hero's chart holds its own pieces, not the previous hero's.
TEST_F(HeroShopTest, TheChartOfANewHeroLeavesOutThePreviousHerosPieces) {
    LobbySteps::Tap("HeroShop_Self/helmet");
    LobbySteps::Tap("HeroShop_Equipment/piece_EQ0003/equip");
    // The panel has to be closed before the hero changes, so that the chart must find the pieces
    // of the new hero without it.
    LobbySteps::Tap("HeroShop_Equipment/close");
    EXPECT_FALSE(Room().IsShowEquipmentInfo);
    ChooseHero("S006");
    EXPECT_FALSE(UIWorld::UITheme_HeroShopScene()->IsWindowOpen(UITheme_EWindow::HeroShop_Equipment));
    EXPECT_THAT(Info().List_Ability, testing::Pointwise(testing::FloatEq(), ChartOf("S006")));
    ChooseHero("S001");
    // The piece stays with S001 while another hero is shown, so its ranks are back in the chart on
    // return.
    EXPECT_THAT(Info().List_Ability, testing::Pointwise(testing::FloatEq(), ChartOf("S001", {3, 2, 0, 1, 0})));
}

// Each corner of the chart and each skill of the hero says in the info box what it means. The box goes with the next
// press, so that no skill's text stays over another hero.
TEST_F(HeroShopTest, TheChartsCornersAndTheSkillsSayWhatTheyMean) {
    // A hidden box counts as having no text, whatever it last showed.
    const auto boxText = [] { return UIInfoWindow::Inst->IsUsing ? UIInfoWindow::Inst->Text_Context->Text() : ""; };
    const std::pair<std::string, std::string> corners[] = {
        {"Length", "001"}, {"Speed", "002"}, {"Agility", "003"}, {"Appetite", "004"}, {"Cooldown", "005"}};
    for (const auto& [corner, number] : corners) {
        LobbySteps::Tap("HeroShop_HeroInfo/InfoUser_" + corner);
        const std::string explanation = GetText("AbilityValue_Info_" + number);
        // The next check builds its expectation from the same term and would agree with any text
        // at all, so this one looks at the text itself.
        EXPECT_THAT(explanation, testing::EndsWith(".")) << corner;
        EXPECT_EQ(boxText(), "<b>" + GetText("AbilityValue_Name_" + number) + "</b>\n" + explanation);
        // Hidden between corners, so that each tap has to open the box by itself.
        UIInfoWindow::Inst->Hide();
    }

    const std::vector<int> skills = UserServer::Table.Snake.GetByID("S001").Skills();
    ASSERT_EQ(Info().InfoUser_Skill.size(), 3u);
    // Buttons beyond the hero's skills are disabled: with two skills, buttons 0 and 1 work and 2
    // does not.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Info().InfoUser_Skill[i]->IsEnabled(), i < skills.size()) << i;
    LobbySteps::Tap("HeroShop_HeroInfo/InfoUser_Skill0");
    const SkillTable::Row first = UserServer::Table.Skill.GetByID(skills[0]);
    EXPECT_EQ(boxText(), "<b>" + GetText(first.NameTerm) + "</b>\n" + GetText(first.DescTerm));
    ChooseHero("S006");
    EXPECT_EQ(boxText(), "");
    LobbySteps::Tap("HeroShop_HeroInfo/InfoUser_Skill0");
    const SkillTable::Row other = UserServer::Table.Skill.GetByID(UserServer::Table.Snake.GetByID("S006").Skill1);
    EXPECT_EQ(boxText(), "<b>" + GetText(other.NameTerm) + "</b>\n" + GetText(other.DescTerm));
}

// Fault mended: a hero without a record, or whose record names nothing or another hero's skin, shows its basic skin;
// a skin unlocked otherwise than by plays or kills, or at a count of 0, shows no progress.
TEST_F(HeroShopTest, MissingOrForeignRecordsFallBackToTheBasicSkin) {
    // Works on a copy of the rows and loads it back as JSON. Rows 6 and 7 are the second and third
    // skins of hero S006, which the checks on ItemSkinInfoSkin[1] and [2] look at.
    std::vector<SnakeRow> rows = UserServer::Table.Snake.GetAllRows();
    rows.at(6).UnlockType = SnakeRow::EUnlockType::Root;
    rows.at(7).UnlockValue = 0;
    UserServer::Table.Snake.Init(ToJson(rows));
    // A reference into the client's account, so the two edits below change what the room reads and
    // leave the stored account alone.
    AccountSkin& skins = Account::Current().Snake.Skin;
    // T002 is the hero of S006, while S012 is a skin of the hero S011.
    AccountSkinExtension::GetHeroByTypeId(skins, "T002")->DefaultSkinID = "S012";
    std::erase_if(skins.SnakeData, [](const SnakeData& hero) { return hero.TypeID == "T003"; });
    // The room has to be left and entered again, because it is still showing what it built from
    // the old rows and records.
    LobbySteps::Tap("HeroShop_Self/back");
    WaitForWindow(UITheme_EWindow::Lobby_Self);
    EnterHeroRoom();

    EXPECT_EQ(Room().ItemHero[0].Icon, "S006_f");
    EXPECT_EQ(Room().ItemHero[1].Icon, "S011_f");
    // A hero without a record is shown at the first level.
    EXPECT_EQ(Room().ItemHero[1].Lv, "Lv1");
    ChooseHero("S006");
    EXPECT_EQ(Room().NowChooseSkin->ID, "S006");
    EXPECT_EQ(Room().ItemSkinInfoSkin[1].UnlockInfo, "");
    EXPECT_EQ(Room().ItemSkinInfoSkin[2].UnlockValue, "");
    // With a needed count of 0 the share cannot be worked out by division, so it has to be a plain
    // 0.
    EXPECT_FLOAT_EQ(Room().ItemSkinInfoSkin[2].UnlockPer, 0);
    ChooseHero("S011");
    EXPECT_EQ(Room().NowChooseSkin->ID, "S011");
    EXPECT_EQ(UserServer::Table.Snake.GetAllActiveHero().size(), 8u) << "the table's list is untouched";
}

} // namespace
} // namespace Vyperon
