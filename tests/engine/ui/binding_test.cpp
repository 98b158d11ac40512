/*
 * Checks the link between data contexts in C++ and layouts written as markup. Tests show a small
 * layout bound to a shop, then change the shop or act as the player, and compare what the other
 * side holds. Property changes are expected in the layout straight away, while rows that go away
 * need the interface to settle first. Faults in a layout or a command should end up in the error
 * log and leave the rest working.
 */
#include "engine/ui/data_context.h"
#include "engine/ui/ui_host.h"
#include "tests/support/layout_test.h"

namespace Vyperon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Declared with the macro so that layouts can read and set the values by name, such as "Cross".
VY_ENUM(Mood, int, Calm, Cross);

// One row of the stock. Choose has no action until a test assigns one.
struct Goods : DataContext {
    Property<std::string> Name{this, "Name"};
    Command Choose{this, "Choose"};
};

// Members register themselves under their names through the pointer to this context, and those
// names are what layouts use after "context.".
struct Shop : DataContext {
    Property<std::string> Title{this, "Title", "Shop"};
    Property<int> Page{this, "Page"};
    Property<bool> Flag{this, "Flag", true};
    Property<Mood> Keeper{this, "Keeper"};
    Collection<Goods> Stock{this, "Stock"};
    Nested<Goods> Chosen{this, "Chosen"};

    Shop() {
        // Turn takes its argument from the markup, so the number there has to arrive as an int.
        AddCommand("Turn", this, &Shop::Turn);
        AddCommand("Break", this, &Shop::Break);
    }
    void Turn(int pages) { Page = Page + pages; }
    // Throws to show that a failing command is logged and does not reach the click.
    void Break() { throw std::runtime_error("out of order"); }
};

class BindingTest : public LayoutTest {
protected:
    std::shared_ptr<Shop> shop = std::make_shared<Shop>();
};

TEST_F(BindingTest, ValuesTravelBothWays) {
    Layout& layout = Show(R"(Column {
        function upset(mood) { context.Keeper = mood }
        Label { id: line; text: context.Title + " " + context.Page + " " + context.Keeper }
        TextField { id: field; text: context.Title; onEdited: text => context.Title = text }
    })",
                          shop);
    // Read back on the next line without an engine step, so the binding has to update at once.
    shop->Page = 3;
    EXPECT_EQ(Ui::TextOf("line"), "Shop 3 Calm");

    Ui::Click("field");
    // Typed behind the existing "Shop". The second character takes several bytes in UTF-8 and must
    // arrive whole.
    Ui::Type("s蛇");
    layout.Call("upset", {"Cross"});
    EXPECT_EQ(*shop->Title, "Shops蛇");
    EXPECT_EQ(*shop->Keeper, Mood::Cross);
    EXPECT_EQ(Ui::TextOf("line"), "Shops蛇 3 Cross");

    // Typing sets the field's text directly, which could replace its binding, so the context has
    // to win once more afterwards.
    shop->Title = "";
    EXPECT_EQ(Ui::TextOf("field/input"), "") << "typing must not break the binding";

    // An unknown name is reported with the property it was meant for, and the old value stays.
    layout.Call("upset", {"Furious"});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Keeper")));
    EXPECT_EQ(Ui::TextOf("line"), " 3 Cross");
}

TEST_F(BindingTest, EveryChangeWithinOneFrameArrives) {
    Layout& layout = Show(R"(Item {
        property bool flag: context.Flag
        property string seen
        onFlagChanged: seen += flag + " "
    })",
                          shop);
    // Clears what the handler may have noted while the layout was being built.
    layout.Set("seen", "");
    shop->Flag = false;
    shop->Flag = true;
    // Setting an equal value is no change, so it adds no third word.
    shop->Flag = true;
    EXPECT_EQ(layout.Get("seen").As<std::string>(), "false true ");
}

TEST_F(BindingTest, ClicksRunCommandsAndAFailingOneIsOnlyLogged) {
    Show(R"(Row {
        Button { id: turn; onClicked: context.Turn(2) }
        Button { id: broken; onClicked: context.Break() }
        Button { id: locked; interactable: false; onClicked: context.Turn(100) }
    })",
         shop);
    Ui::Click("broken");
    // The message begins with the name of the layout and the command.
    EXPECT_THAT(TakeErrors(), ElementsAre("Test0.Break: out of order"));
    Ui::Click("turn");
    // Were the locked button to react, the page would be 102 and not 2.
    Ui::Click("locked");
    EXPECT_EQ(shop->Page, 2);
}

TEST_F(BindingTest, ListsResizeInPlaceAndARowMayRemoveItself) {
    Layout& layout = Show(R"(ScrollList {
        id: list
        property int made: 0
        model: context.Stock
        emptyText: context.Chosen ? "Sold: " + context.Chosen.Name : "None"
        delegate: ListRow {
            interactable: true
            onClicked: row.Choose()
            Component.onCompleted: ++list.made
            Label { anchors.centerIn: parent; text: row.Name }
        }
    })",
                          shop);
    // A leading "=" looks for an item by the text it shows and not by its id.
    EXPECT_TRUE(Ui::IsShown("=None"));
    shop->Stock.Resize(3);
    shop->Stock[0].Name = "Apple";
    shop->Stock[2].Name = "Pear";
    EXPECT_TRUE(Ui::IsShown("=Pear"));

    shop->Stock.Resize(1);
    Ui::Settle();
    EXPECT_FALSE(Ui::IsShown("=Pear"));
    // Each row counts itself when it is built. Still 3 after shrinking, so the remaining row was
    // kept and not made anew.
    EXPECT_EQ(layout.Get("made").As<int>(), 3);

    shop->Stock[0].Choose = [this] {
        // Share keeps the goods alive after the list is cleared. Clearing removes the very row
        // whose click is still being handled.
        shop->Chosen = shop->Stock.Share(0);
        shop->Stock.Clear();
    };
    Ui::Click("=Apple");
    Ui::Settle();
    // With the list empty again its text is evaluated afresh and now finds a chosen item.
    EXPECT_TRUE(Ui::IsShown("=Sold: Apple"));
}

TEST_F(BindingTest, TermsFollowTheLanguage) {
    std::string language = "en:";
    // The lookup reads the local variable by reference, so it has to be taken away before the test
    // ends.
    UiHost::SetTermLookup([&](const std::string& key) { return language + key; });
    Show(R"(Label { id: line; text: term("Hello") + "!" })");
    EXPECT_EQ(Ui::TextOf("line"), "en:Hello!");
    language = "zh:";
    // Changing the language alone tells the layout nothing, so its terms must be refreshed
    // explicitly.
    UiHost::RefreshTerms();
    EXPECT_EQ(Ui::TextOf("line"), "zh:Hello!");
    UiHost::SetTermLookup({});
}

TEST_F(BindingTest, MarkupAllowsOnlyBoldAndColour) {
    shop->Title = "<b>Hi</b>\n<color=#FF0000>red</color><img src=\"http://x/y\">";
    Show("RichLabel { id: line; markup: context.Title }", shop);
    // Bold stays, the line break and the colour are rewritten, and the image tag is escaped so
    // that it appears as text.
    EXPECT_EQ(Ui::TextOf("line"),
              "<b>Hi</b><br><font color=\"#FF0000\">red</font>&lt;img src=&quot;http://x/y&quot;&gt;");
}

TEST_F(BindingTest, BrokenLayoutsAndMissingSpritesGiveOneLineEach) {
    // The errors are taken after each layout, so every check sees one fault alone.
    Show(R"(Picture { sprite: "../no such" })");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("../no such")));
    Show("Item { Nonsense {} }");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nonsense")));
    // A missing member is merely undefined; reading its length is what fails.
    Show("Label { text: context.Missing.length }", shop);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("QML")));
}

TEST_F(BindingTest, AComponentIsItsOwnContextAndMayBeDestroyedByItsButton) {
    // Being both component and context, the view serves the layout on its own object, and no
    // context is passed along.
    struct View : Component, DataContext {
        Collection<Goods> Stock{this, "Stock"};
        View() { AddCommand("Leave", this, &View::Leave); }
        void Leave() { Object().DestroyNow(); }
    };
    Layout::Define("Leaving", R"(import QtQuick
        ScrollList { model: context.Stock; delegate: Button { id: leave; text: row.Name; onClicked: context.Leave() } })");
    const Handle<SceneObject> object = &SceneObject::Create("View", &canvas);
    object->Add<View>().Stock.Resize(2);
    // The source is set in the setup function, before the layout goes to work with it.
    object->Add<Layout>([](Layout& layout) { layout.Source = "Leaving"; });

    Ui::Click("leave");
    // The handle is empty as soon as the click returns, though the button that caused it belonged
    // to the destroyed object. Its items may linger until the interface settles.
    EXPECT_FALSE(object);
    Ui::Settle();
    EXPECT_FALSE(Ui::IsShown("leave"));
}

} // namespace
} // namespace Vyperon
