// The payload cipher: AES-256-CBC under the SHA-256 of a pass phrase, with a random IV in front, as Base64.
// All of these throw: std::invalid_argument for an empty text or key, std::runtime_error for a text that does not open.
#pragma once

#include <string>
#include <string_view>

namespace Vyperon::StringEncrypt {

std::string Encrypt(std::string_view plainText, std::string_view key);
std::string Decrypt(std::string_view encryptText, std::string_view key);

// The same on raw bytes, with a ready 32-byte key.
std::string encrypt(std::string_view plainText, std::string_view keyBytes);
std::string decrypt(std::string_view encryptedBytes, std::string_view keyBytes);

// A second scheme, whose IV is the MD5 of the pass phrase and is not sent.
std::string Encrypt2(std::string_view plainText, std::string_view cryptoKey);
std::string Decrypt2(std::string_view encryptText, std::string_view cryptoKey);

std::string Sha256(std::string_view bytes);

} // namespace Vyperon::StringEncrypt
