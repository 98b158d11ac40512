/*
 * Follows a text from its terms file to the widget that shows it, and the language from the
 * system's locale to the player's stored choice. The TermStoreTest cases build their own engines
 * on one temporary folder, because a second engine on the same data is how they express a restart.
 * Tests that set LC_ALL unset it at the end, so that the locale does not leak into later tests.
 */
#include "engine/assets/assets.h"
#include "engine/ui/widgets.h"
#include "foundation/text/language_prompt.h"
#include "foundation/text/term_store.h"

#include "tests/foundation/foundation_test.h"

namespace Vyperon {
namespace {

using TextTest = FoundationTest;

TEST_F(TextTest, ATextIsNeverMissingOnlyEmpty) {
    // Only the first equals sign separates key and text, quotes keep outer spaces, and a written
    // \n becomes a line break. A text that is exactly #VALUE! counts as empty, but a longer one is
    // kept.
    const TemporaryAssets assets{
        {"terms/en.terms", "# note\nSum = a = b\r\nJoin = \" and \"\nTwo=x\\ny\nBad = #VALUE!\nOdd = #VALUE!?"}};
    EXPECT_THAT(LocalizationLgg::GetTermListContent({"Sum", "Join", "Two", "", "Unknown", "Bad", "Odd"}),
                ElementsAre("a = b", " and ", "x\ny", "", "", "", "#VALUE!?"));
}

TEST(TermStoreTest, ARealChangeIsAnnouncedLaterAndRemembered) {
    const TemporaryDirectory folder;
    {
        Engine engine({.dataDirectory = folder.Path()});
        const Tracked listener;
        int changes = 0;
        TermStore::OnLocalize().Add(&listener, [&] { ++changes; });
        TermStore::SetCurrentLanguage("English");
        // Japan is not taken up, and English is already current, so neither call may count as a
        // change.
        TermStore::SetCurrentLanguage("Japan");
        engine.Run(0.1);
        EXPECT_EQ(TermStore::CurrentLanguage(), "English");

        TermStore::SetCurrentLanguage("Taiwan");
        // The listener hears of the change only when the engine runs, not from within the call.
        EXPECT_EQ(changes, 0);
        engine.Run(0.1);
        EXPECT_EQ(changes, 1);
    }
    // The first engine is gone by now, so the language can only come from the folder.
    const Engine restarted({.dataDirectory = folder.Path()});
    EXPECT_EQ(LocalizationLgg::GetText("AbilityValue_Name_001"), "長度");
}

TEST(TermStoreTest, TheFirstStartFollowsAChineseSystemUntilThePlayerChooses) {
    const TemporaryDirectory folder;
    for (const auto& [locale, language] :
         {std::pair("zh_TW.UTF-8", "Taiwan"), std::pair("zh_HK", "Taiwan"), std::pair("zh_CN.UTF-8", "China"),
          std::pair("zh_Hans_SG", "China"), std::pair("ja_JP.UTF-8", "English"), std::pair("C.UTF-8", "English")}) {
        setenv("LC_ALL", locale, 1);
        // All these starts share one folder. A language that was merely derived from the locale
        // must not be stored, or the first Taiwan would stick for the rest.
        const Engine engine({.dataDirectory = folder.Path()});
        EXPECT_EQ(TermStore::CurrentLanguage(), language) << locale;
    }
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    {
        const Engine engine({.dataDirectory = folder.Path()});
        TermStore::SetCurrentLanguage("English");
    }
    const Engine restarted({.dataDirectory = folder.Path()});
    // The locale still asks for China, so this shows that the stored choice outranks it.
    EXPECT_EQ(TermStore::CurrentLanguage(), "English");
    unsetenv("LC_ALL");
}

TEST_F(TextTest, TheFailurePromptNeedsNoTerms) {
    TermStore::SetCurrentLanguage("China");
    const SceneObject& label =
        Make(R"({"type": "TextWidget"}, {"type": "LanguageSwitchingFailurePrompt", "Type": "Again"})");
    EXPECT_EQ(label.Get<TextWidget>()->Text(), "再次切换");
    // Arabic has no wording of its own here, so the English one is given.
    EXPECT_EQ(label.Get<LanguageSwitchingFailurePrompt>()->GetContext("Arabic"), "Switch again");
}

TEST_F(TextTest, APictureTakesItsVariantForTheDevicesLanguage) {
    // Adds a variant for Portuguese only, so the Korean locale has to keep the plain picture.
    const TemporaryAssets assets{{"art/Rank_1_Por.png", Assets::Read("art", "Rank_2")}};
    for (const auto& [locale, sprite] : {std::pair("ko_KR.UTF-8", "Rank_1"), std::pair("pt_BR.UTF-8", "Rank_1_Por")}) {
        const SceneObject& picture =
            Make(R"({"type": "ImageWidget", "Sprite": "Rank_1"}, {"type": "WidgetMultiLang"})");
        // Set after the picture is made and before the step, so the locale must be read during the
        // step.
        setenv("LC_ALL", locale, 1);
        engine.Step(0.02);
        EXPECT_EQ(picture.Get<ImageWidget>()->Sprite(), sprite);
    }
    unsetenv("LC_ALL");
}

} // namespace
} // namespace Vyperon
