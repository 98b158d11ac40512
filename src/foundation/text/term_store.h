// Every text that the player reads, by term and language. The texts are in content/terms/.
#pragma once

#include "engine/core/event.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Vyperon {

namespace TermStore {

using Terms = std::map<std::string, std::string, std::less<>>;

// The languages that have texts: "English", "Taiwan" and "China".
std::vector<std::string> Languages();
// The one last chosen on this device; at first the system's Chinese, or English.
const std::string& CurrentLanguage();
// An unknown or unchanged language is ignored. Texts change at once, and OnLocalize is raised in the next frame.
void SetCurrentLanguage(std::string_view language);
Event<>& OnLocalize();

// Empty for a term without a text, which is logged once.
std::string GetTranslation(std::string_view term);
// For texts that may or may not have a translation, such as names that servers send.
bool HasTranslation(std::string_view term);

// Reads `Key = text` lines. "\n" is a line break, and quotes around a text keep its outer blanks.
Terms ParseTerms(std::string_view file);

} // namespace TermStore

// How the game's code asks for a text. The answer is never missing, only empty.
namespace LocalizationLgg {

std::string GetText(std::string_view id);
std::vector<std::string> GetTermListContent(const std::vector<std::string>& ids);

} // namespace LocalizationLgg

} // namespace Vyperon
