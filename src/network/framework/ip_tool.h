// Addresses as text, and the way to an IPv4 server from an IPv6-only (NAT64) test network.
#pragma once

#include "network/framework/inetwork.h"

namespace Vyperon::Orvel::IPTool {

// The usual text form of a numeric IPv4 or IPv6 address.
std::optional<std::string> Parse(const std::string& text);

// Sets `address` to the one that reaches the target and tells whether it is synthesised.
// Throws std::invalid_argument unless the target is IPv4.
bool IOSCheck(const std::string& targetServerIP, std::string& address, const Nat64Prefixes& prefixes);

bool isIosSim(const Nat64Prefixes& prefixes);
std::vector<std::string> GetLocalAddressList();
std::string ChangeToIOSV6Address(const std::string& address, const Nat64Prefixes& prefixes);

// An IPv6 address with all eight fields written out.
std::string RevertIpv6(const std::string& ipa);

} // namespace Vyperon::Orvel::IPTool
