#include "foundation/util/regex_utilities.h"

#include "engine/device/regex.h"

#include <stdexcept>

namespace Vyperon::RegexUtilities {

bool IsValidEmail(std::string_view email) {
    constexpr std::string_view kAddress =
        // A quoted text, or letters and signs with single points between them.
        R"re((?i)^(?(?=")(".+?(?<!\\)"@)|(([0-9a-z]((\.(?!\.))|[-!#\$%&'\*\+/=\?\^`\{\}\|~\w])*)(?<=[0-9a-z])@)))re"
        // An address in brackets, or labels with points between them.
        R"re((?(?=\[)(\[(\d{1,3}\.){3}\d{1,3}\])|(([0-9a-z][-0-9a-z]*\.)+[a-z0-9][\-a-z0-9]{0,22}[a-z0-9]))$)re";

    const std::size_t at = email.rfind('@');
    if (at == std::string_view::npos)
        return false;
    const std::string_view domain = email.substr(at + 1);
    const auto ascii = domain.starts_with('[') ? std::string(domain) : DomainToAscii(domain);
    return ascii && checkIFExists(std::string(email.substr(0, at + 1)) + *ascii, kAddress);
}

std::string getIP(std::string_view text) {
    if (auto address = RegexSearch(text, R"(\b\d{1,3}\.\d{1,3}\.\d{1,3}\.\d{1,3}\b)"))
        return *address;
    throw std::out_of_range("The text holds no IPv4 address.");
}

bool checkIFExists(std::string_view input, std::string_view pattern) {
    return RegexSearch(input, pattern).has_value();
}

} // namespace Vyperon::RegexUtilities
