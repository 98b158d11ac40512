/*
 * Keeps the texts of one language in memory and answers lookups from them. The store starts with
 * the remembered language, or the system's if none is recognised, and parses that language's file
 * into a map. A switch replaces the map at once, while listeners hear of it as a later frame
 * begins. GetText and GetTermListContent go through GetTranslation, so its handling of missing
 * terms holds for them too.
 */
#include "foundation/text/term_store.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/scene/engine.h"

namespace Vyperon {
namespace {

constexpr std::string_view kLanguagePreference = "Language";

struct Language {
    std::string_view name, file;
};
// English has to stay first, because SystemLanguage falls back to the front entry. Preferences
// store the name, so a renamed entry would no longer match an earlier choice.
constexpr std::array<Language, 3> kLanguages{{{"English", "en"}, {"Taiwan", "zh-TW"}, {"China", "zh-CN"}}};

const Language* FindLanguage(std::string_view name) {
    const auto found = std::ranges::find(kLanguages, name, &Language::name);
    return found == kLanguages.end() ? nullptr : &*found;
}

// Until the player chooses, the texts follow the system: Chinese in its own script, English for the rest.
const Language& SystemLanguage() {
    Device& device = Device::Current();
    if (device.SystemLanguage() != "zh")
        return kLanguages.front();
    const std::string region = device.SystemRegion();
    // For Chinese, "SG" gives "China", while "TW", "HK" or an empty region gives "Taiwan". Both
    // names must stay in kLanguages, or the lookup below would dereference null.
    const bool isSimplified = region == "CN" || region == "SG" || region == "Hans";
    return *FindLanguage(isSimplified ? "China" : "Taiwan");
}

struct Store final : EngineService {
    Store() {
        const Language* remembered = FindLanguage(Preferences::GetString(kLanguagePreference));
        Load(remembered ? *remembered : SystemLanguage());
    }

    // A file that cannot be read leaves the language without texts, which the options window notices.
    void Load(const Language& next) {
        // Name and map are reset before the guarded read, so a failure cannot leave the former
        // language's texts under the new name.
        language = next.name;
        terms.clear();
        Log::Guarded("Terms", [&] { terms = TermStore::ParseTerms(Assets::Read("terms", next.file)); });
    }

    void OnFrameBegin() override {
        if (changedInFrame && *changedInFrame < Time::FrameCount()) {
            // Reset before raising, so that a listener that switches the language again gets its
            // own notice in a later frame.
            changedInFrame.reset();
            onLocalize.Raise();
        }
    }

    std::string language;
    TermStore::Terms terms;
    std::optional<long> changedInFrame;
    Event<> onLocalize;
};

Store& TheStore() {
    return Engine::Service<Store>();
}

} // namespace

namespace TermStore {

std::vector<std::string> Languages() {
    std::vector<std::string> names;
    for (const Language& language : kLanguages)
        names.emplace_back(language.name);
    return names;
}

const std::string& CurrentLanguage() {
    return TheStore().language;
}

void SetCurrentLanguage(std::string_view language) {
    const Language* next = FindLanguage(language);
    if (!next || language == CurrentLanguage())
        return;
    TheStore().Load(*next);
    TheStore().changedInFrame = Time::FrameCount();
    Preferences::SetString(kLanguagePreference, next->name);
}

Event<>& OnLocalize() {
    return TheStore().onLocalize;
}

std::string GetTranslation(std::string_view term) {
    if (term.empty())
        return {};
    Terms& terms = TheStore().terms;
    if (const auto found = terms.find(term); found != terms.end())
        return found->second;
    Log::Warning("The term \"{}\" has no text in {}.", term, CurrentLanguage());
    // Stores an empty text for the missing term, so later lookups find it and do not warn again
    // until Load clears the map.
    return terms[std::string(term)];
}

bool HasTranslation(std::string_view term) {
    return TheStore().terms.contains(term);
}

Terms ParseTerms(std::string_view file) {
    Terms terms;
    for (const std::string& rawLine : Split(file, '\n')) {
        const std::string_view line = Trim(rawLine);
        if (line.empty() || line.starts_with('#'))
            continue;
        // Only the first sign splits the line: "A = b = c" gives the key "A" and the text "b = c".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            Log::Warning("Not a term: {}", line);
            continue;
        }
        std::string_view text = Trim(line.substr(equals + 1));
        // The length check keeps a lone quote as a text, since it would otherwise count as both
        // the opening and the closing one.
        if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"'))
            text = text.substr(1, text.size() - 2);
        // For a repeated key, emplace keeps the first text.
        if (const std::string_view key = Trim(line.substr(0, equals));
            !terms.emplace(key, ReplaceAll(text, "\\n", "\n")).second)
            Log::Warning("The term \"{}\" is defined twice.", key);
    }
    return terms;
}

} // namespace TermStore

std::string LocalizationLgg::GetText(std::string_view id) {
    // What a spreadsheet exports for a formula that failed.
    constexpr std::string_view kBrokenCell = "#VALUE!";
    std::string text = TermStore::GetTranslation(id);
    return text == kBrokenCell ? std::string() : text;
}

// Empty texts are kept, so each text has the same index as its id.
std::vector<std::string> LocalizationLgg::GetTermListContent(const std::vector<std::string>& ids) {
    std::vector<std::string> texts;
    for (const std::string& id : ids)
        texts.push_back(GetText(id));
    return texts;
}

} // namespace Vyperon
