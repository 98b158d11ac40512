// Perl-style regular expressions over UTF-8, and the ASCII form of domain names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vyperon {

// The first match. A search that backtracks without end is given up and finds nothing. Throws for a bad pattern.
std::optional<std::string> RegexSearch(std::string_view text, std::string_view pattern);

// By IDNA; nothing when the name has no such form.
std::optional<std::string> DomainToAscii(std::string_view domain);

} // namespace Vyperon
