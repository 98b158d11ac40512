/*
 * Normalises numeric addresses and decides whether an IPv4 server must be reached through a
 * synthesised IPv6 address. IOSCheck validates the target, asks isIosSim whether a local interface
 * lies in the test network, and then builds the IPv6 form or passes the target through. The
 * functions share no state.
 */
#include "network/framework/ip_tool.h"

#include "engine/core/text.h"

#include <algorithm>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <ifaddrs.h>

namespace Vyperon::Orvel::IPTool {
namespace {

std::string ToText(int family, const void* address) {
    char text[INET6_ADDRSTRLEN] = {};
    inet_ntop(family, address, text, sizeof text);
    return text;
}

} // namespace

std::optional<std::string> Parse(const std::string& text) {
    in6_addr address{};
    for (const int family : {AF_INET, AF_INET6})
        if (inet_pton(family, text.c_str(), &address) == 1)
            return ToText(family, &address);
    return std::nullopt;
}

bool IOSCheck(const std::string& targetServerIP, std::string& address, const Nat64Prefixes& prefixes) {
    if (!Parse(targetServerIP) || Contains(targetServerIP, ":"))
        throw std::invalid_argument("targetServerIP need IPV4 Address");
    const bool isSynthesised = isIosSim(prefixes);
    address = isSynthesised ? ChangeToIOSV6Address(targetServerIP, prefixes) : targetServerIP;
    return isSynthesised;
}

// Searches for the prefix as plain text in addresses printed by inet_ntop, so it must be spelled
// the same way, in lower case and without leading zeros.
bool isIosSim(const Nat64Prefixes& prefixes) {
    return !prefixes.testNetwork.empty() && std::ranges::any_of(GetLocalAddressList(), [&](const std::string& local) {
        return Contains(local, prefixes.testNetwork);
    });
}

std::vector<std::string> GetLocalAddressList() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return {};
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> guard(first, freeifaddrs);
    std::vector<std::string> addresses;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const sockaddr* address = entry->ifa_addr;
        if (address && address->sa_family == AF_INET)
            addresses.push_back(ToText(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr));
        else if (address && address->sa_family == AF_INET6)
            addresses.push_back(ToText(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr));
    }
    return addresses;
}

std::string ChangeToIOSV6Address(const std::string& address, const Nat64Prefixes& prefixes) {
    const auto synthesised = Parse(prefixes.synthesis + "::" + address);
    if (!synthesised)
        throw std::invalid_argument("The synthesis prefix is not four IPv6 groups: " + prefixes.synthesis);
    return *synthesised;
}

std::string RevertIpv6(const std::string& ipa) {
    constexpr std::size_t kFields = 8;
    std::vector<std::string> parts = Split(ipa, ':');
    // A "::" at either end splits into two empty parts; dropping one leaves a single empty part
    // for the gap, so "::1" becomes "", "1".
    if (parts.back().empty())
        parts.pop_back();
    else if (parts.front().empty())
        parts.erase(parts.begin());

    std::vector<std::string> fields;
    for (const std::string& part : parts) {
        // "fe80::1" has 3 parts, so the gap becomes 8 + 1 - 3 = 6 zeros. The size test keeps the
        // unsigned subtraction from wrapping.
        if (part.empty() && parts.size() <= kFields)
            fields.insert(fields.end(), kFields + 1 - parts.size(), "0");
        else
            fields.push_back(part);
    }
    // For "::" two empty parts remain and add 7 zeros each; the 14 fields are cut to 8.
    fields.resize(kFields);
    return fmt::to_string(fmt::join(fields, ":"));
}

} // namespace Vyperon::Orvel::IPTool
