// Text checks by regular expression.
#pragma once

#include <string>
#include <string_view>

namespace Vyperon::RegexUtilities {

bool IsValidEmail(std::string_view email);
// The first dotted group of four numbers, whatever their values. Throws std::out_of_range when there is none.
std::string getIP(std::string_view text);
bool checkIFExists(std::string_view input, std::string_view pattern);

} // namespace Vyperon::RegexUtilities
