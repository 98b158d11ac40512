// Checks that the shipped content hangs together.
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/text.h"
#include "engine/render/animation.h"
#include "foundation/assets/skin_data.h"
#include "foundation/tables/tables.h"
#include "foundation/text/term_store.h"

#include "tests/foundation/foundation_test.h"

namespace Vyperon {
namespace {

// Loads the shipped tables before each test body, and fails the test at its end if anything was
// logged at warning level. A look-up that misses therefore fails a test even where no expectation
// notices it.
class ContentTest : public FoundationTest {
protected:
    ContentTest() { tables.LoadShipped(); }
    // Look-ups log what they miss.
    ~ContentTest() override { EXPECT_THAT(log.Lines(Log::Level::Warning), IsEmpty()); }

    // Gives each text of each row that is not empty, with its field's name.
    template <class Visit>
    void ForEachText(Visit visit) {
        // A generic lambda, because each table has its own row type. The trace adds the table's
        // file name to any failure raised inside visit.
        const auto walk = [&](const auto& table) {
            SCOPED_TRACE(table.JsonFileName());
            for (const auto& row : table.GetAllRows())
                ForEachField(row, [&](std::string_view field, const auto& value) {
                    // Within this lambda decltype(value) is a const reference to the field's type,
                    // so the test must name the reference too. Being constexpr, it drops the body
                    // for numbers and flags, which have no empty() to call.
                    if constexpr (std::is_same_v<decltype(value), const std::string&>)
                        if (!value.empty())
                            visit(table.JsonFileName(), field, value);
                });
        };
        const TableSet& t = tables;
        // The fold walks the tables from left to right. A table that is not in this argument list
        // is not visited, so a new one with texts to check must be added here.
        [&](const auto&... all) {
            (walk(all), ...);
        }(t.Lv, t.Snake, t.Item, t.TreasureElement, t.MerchantCommodity, t.Shop, t.EventTask, t.DailyReward,
          t.NightReward, t.AssetReward, t.Skill, t.Prop, t.Equip, t.Buff, t.Emoji, t.SkillEffect, t.ActivityReward);
    }

    // Refers to the global set, so look-ups that go through UserServer::Table see the same rows.
    // The reference is bound before the constructor's body runs, which is why LoadShipped can
    // already use it.
    TableSet& tables = UserServer::Table;
};

TEST_F(ContentTest, EverythingThatATableNamesExists) {
    // The field's name decides what its value must refer to, and the first matching branch wins.
    // Model is skipped for Snake rows, where it is the stem of part names such as Odd_body and not
    // a template of its own.
    ForEachText([&](std::string_view table, std::string_view field, const std::string& value) {
        // Stays true for a field that no branch recognises, so such texts pass unchecked.
        bool exists = true;
        // A Snake row's Icon omits the suffix of its picture: S001 is sought as S001_f. Other icon
        // fields hold the full name.
        if (field.ends_with("Icon"))
            exists = Assets::Find("art", table == "Snake" && field == "Icon" ? value + "_f" : value).has_value();
        else if (Contains(field, "ItemID") || Contains(field, "Skin"))
            exists = tables.Prop.HasByID(value) || tables.Equip.HasByID(value) || tables.Snake.HasByID(value);
        else if (field == "Effect" || field == "Showcase" || (field == "Model" && table != "Snake"))
            exists = Template(value).Exists();
        EXPECT_TRUE(exists) << field << " " << value;
    });
    // The terms are checked once per language, since a key may have a text in one language and
    // none in another.
    for (const std::string& language : TermStore::Languages()) {
        TermStore::SetCurrentLanguage(language);
        EXPECT_NE(LocalizationLgg::GetText("Test_001"), "");
        ForEachText([&](std::string_view, std::string_view field, const std::string& value) {
            // The name is tested first, so GetText is asked only about fields that hold a term
            // key.
            EXPECT_FALSE(field.ends_with("Term") && LocalizationLgg::GetText(value).empty())
                << value << " in " << language;
        });
    }
    // EventID matches none of the name patterns above, so it needs a check of its own.
    for (const EventTaskRow& task : tables.EventTask.GetAllRows())
        EXPECT_TRUE(tables.Event.HasByID(task.EventID)) << task.ID;
}

TEST_F(ContentTest, TheRowsThatTheCodeNamesExist) {
    for (const char* id :
         {"E0001", "E0002", "E0003", "E0004", "E0005", "E0019", "E0020", "E0021", "E0031", "E0032", "E0033"})
        EXPECT_EQ(tables.Prop.GetByID(id).Icon, id);
    // The format has room for one digit: pack 6 gives U006, but 10 would give U0010.
    for (int pack = 1; pack <= 6; ++pack)
        EXPECT_GT(tables.Shop.GetByID(fmt::format("U00{}", pack)).GetDiamond, 0);
    // Runs to 31 so that the longest month has a reward for each day.
    for (int day = 1; day <= 31; ++day)
        EXPECT_TRUE(tables.DailyReward.GetByDay(day).Diamond == 100 && tables.NightReward.GetByDay(day).Diamond == 200);
    EXPECT_TRUE(tables.Buff.HasByID("V001") && tables.AssetReward.HasByID(1));
    EXPECT_GT(tables.UIConst.GetByID("AbilityMax").Value, 0);
    EXPECT_GT(tables.Const.ChangePlayerNameDiamond(), 0);
    EXPECT_GE(tables.Const.FirstRenameAddDiamond(), tables.Const.GetGamePlayRoomPrice(0));
}

// A revive in a standard room costs as many tickets as the room's price in diamonds.
TEST_F(ContentTest, ADaysLoginPaysARevivePricedInTicketsAndNoGoodSellsThemBelowADiamond) {
    // The price in diamonds serves below as a number of tickets.
    const int cheapest = tables.Const.GetGamePlayRoomPrice(0);
    for (int day = 1; day <= 31; ++day) {
        const RewardRow row = tables.DailyReward.GetByDay(day);
        EXPECT_TRUE(row.ItemID1 == "E0032" && row.ItemNum1 >= cheapest) << day;
    }
    EXPECT_FALSE(tables.Prop.GetByID("E0032").IsBuyable);
    for (const MerchantCommodityRow& good : tables.MerchantCommodity.GetAllRows())
        EXPECT_TRUE(good.ItemID != "E0032" || good.Currency != ECurrency::Diamond || good.Price >= good.Value)
            << good.ID;
}

TEST_F(ContentTest, EveryHeroHasFiveWholeSkinsInARow) {
    const std::vector<SnakeRow>& skins = tables.Snake.GetAllRows();
    // Stops the test here, because the loop finds a hero's rows by position alone and an
    // incomplete group would make its messages misleading.
    ASSERT_EQ(skins.size() % 5, 0);
    for (std::size_t i = 0; i < skins.size(); ++i) {
        // Rounds the index down to the start of its group of five: rows 5 to 9 all compare with
        // row 5.
        const SnakeRow &skin = skins[i], &basic = skins[i - i % 5];
        SCOPED_TRACE(skin.ID);
        // The ID follows from the position, so row 0 is S001 and row 11 is S012. A row inserted in
        // the middle shifts the expected ID of all rows after it.
        EXPECT_EQ(skin.ID, fmt::format("S{:03}", i + 1));
        // Only the first skin of a group is active, and the group's rows, the first included, name
        // it as their basic skin.
        EXPECT_TRUE(skin.BasicSkinID == basic.ID && skin.Type == basic.Type && skin.IsActive == (i % 5 == 0));
        EXPECT_TRUE(Assets::Find("art", skin.ID + "_f") && Assets::Find("art", skin.Model + "_f"));
        EXPECT_TRUE(SkinData::GetNeck(skin.ID) && SkinData::GetBody(skin.ID) && SkinData::GetTail(skin.ID));
        EXPECT_TRUE(SkinData::GetMaterial(skin.ID));
        for (const char* clip : {"Idle_01", "Eat_01", "Showcase_01", "Showcase_02"})
            EXPECT_TRUE(SkinData::GetHead(skin.ID)->Get<Animation>()->FindClip(clip)) << clip;
        // kNoSkill marks an empty slot; any other number must be a row of the Skill table.
        for (const int skill : {skin.Skill1, skin.Skill2, skin.Passive1, skin.Passive2})
            EXPECT_TRUE(skill == SnakeRow::kNoSkill || tables.Skill.HasByID(skill)) << skill;
    }
}

TEST_F(ContentTest, EveryLanguageHasEveryTerm) {
    const TermStore::Terms english = TermStore::ParseTerms(Assets::Read("terms", "en"));
    for (const std::string& file : Assets::Names("terms")) {
        // A fresh copy for each file, because the loop below uses it up. Erasing returns 0 for a
        // key that is absent, which reports a missing term.
        TermStore::Terms terms = TermStore::ParseTerms(Assets::Read("terms", file));
        for (const auto& [key, text] : english)
            EXPECT_TRUE(terms.erase(key)) << key << " is missing from " << file;
        // What is left after the erasing has no English counterpart, so one pass finds both
        // missing and surplus terms.
        EXPECT_THAT(terms, IsEmpty()) << "only in " << file;
    }
}

// A mouse stands in for a finger, so the hints speak of taps.
TEST_F(ContentTest, NoEnglishTextAsksForAClick) {
    for (const auto& [key, text] : TermStore::ParseTerms(Assets::Read("terms", "en")))
        EXPECT_FALSE(Contains(text, "Click") || Contains(text, "click")) << key;
}

TEST_F(ContentTest, SoundsAreAudibleUnclippedAndFreeOfClicksAtTheirEnds) {
    constexpr int kFullScale = 32767;
    for (const std::string& name : Assets::Names("sounds")) {
        const std::vector<std::int16_t> samples = AudioClip::Find(name)->Decode();
        const int peak = *std::max_element(samples.data(), samples.data() + samples.size());
        // The integer division makes the floor 1638. The ceiling on the next line is about 31128,
        // which keeps a margin below full scale.
        EXPECT_GT(peak, kFullScale / 20) << name;
        EXPECT_LT(peak, kFullScale * 0.95) << name;
        // Compares the last sample with the first, as they meet when a clip repeats and a jump
        // there is heard as a click. The limit is 1310, and the subtraction is done in int, so it
        // cannot overflow.
        EXPECT_LT(std::abs(samples.front() - samples.back()), kFullScale / 25) << name;
    }
}

} // namespace
} // namespace Vyperon
