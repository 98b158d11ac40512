/*
 * Encrypts and decrypts text with AES-256-CBC through OpenSSL, in two schemes that differ in where
 * the IV comes from. Both run through Aes, which handles either direction, and both turn a pass
 * phrase into a key with KeyOf. The lower-case pair works on raw bytes with the IV in front, and
 * Encrypt and Decrypt wrap it in Base64. Encrypt2 and Decrypt2 call Aes directly and derive the IV
 * from the phrase each time.
 */
#include "userserver/commands/string_encrypt.h"

#include "engine/core/text.h"
#include "engine/math/random.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace Vyperon::StringEncrypt {
namespace {

constexpr std::size_t kBlockBytes = 16;
constexpr std::size_t kKeyBytes = 32;
// The order matters: the values 0 and 1 go straight to EVP_CipherInit_ex, where 0 decrypts and 1
// encrypts.
enum Direction { Open, Seal };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Digest(std::string_view bytes, const EVP_MD* algorithm) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, algorithm, nullptr))
        throw std::runtime_error("the digest is not available");
    // Raw bytes, not hex, so SHA-256 gives exactly the 32 that kKeyBytes asks for.
    return {digest, digest + size};
}

std::string KeyOf(std::string_view passPhrase) {
    if (passPhrase.empty())
        throw std::invalid_argument("key");
    return Sha256(passPhrase);
}

std::string Aes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    // Only sealing refuses empty input here. When opening, an empty text fails in
    // EVP_CipherFinal_ex instead, as it has no padding block.
    if (direction == Seal && input.empty())
        throw std::invalid_argument("plainText");
    if (key.size() != kKeyBytes)
        throw std::invalid_argument("key");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough. Sealing 20 bytes gives a body of
    // 16 and a tail of 16, 32 in all, out of a buffer of 36.
    std::string output(input.size() + kBlockBytes, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    // The IV length is tested first because OpenSSL reads 16 bytes from the pointer without
    // knowing how many there are.
    if (iv.size() != kBlockBytes ||
        !EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv), direction) ||
        !EVP_CipherUpdate(cipher.get(), out, &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), out + body, &tail))
        throw std::runtime_error("the text does not decipher under this key");
    output.resize(body + tail);
    return output;
}

std::string DecodeBase64(std::string_view text) {
    if (auto bytes = FromBase64(text))
        return std::move(*bytes);
    throw std::runtime_error("the text is not Base64");
}

} // namespace

std::string Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

std::string encrypt(std::string_view plainText, std::string_view keyBytes) {
    // A new IV for each call, so equal texts encrypt differently. It is put in front because
    // decrypt needs it: 20 bytes of text become 16 + 32 = 48.
    const std::string iv = Random::SecureBytes(kBlockBytes);
    return iv + Aes(Seal, plainText, keyBytes, iv);
}

std::string decrypt(std::string_view encryptedBytes, std::string_view keyBytes) {
    // For input under 16 bytes this view is just shorter, the rest is empty, and Aes throws
    // because of the IV's length.
    const std::string_view iv = encryptedBytes.substr(0, kBlockBytes);
    return Aes(Open, encryptedBytes.substr(iv.size()), keyBytes, iv);
}

std::string Encrypt(std::string_view plainText, std::string_view key) {
    return ToBase64(encrypt(plainText, KeyOf(key)));
}

std::string Decrypt(std::string_view encryptText, std::string_view key) {
    return decrypt(DecodeBase64(encryptText), KeyOf(key));
}

std::string Encrypt2(std::string_view plainText, std::string_view cryptoKey) {
    // An MD5 digest is 16 bytes long, exactly one block, so it fits as the IV without trimming.
    return ToBase64(Aes(Seal, plainText, KeyOf(cryptoKey), Digest(cryptoKey, EVP_md5())));
}

std::string Decrypt2(std::string_view encryptText, std::string_view cryptoKey) {
    return Aes(Open, DecodeBase64(encryptText), KeyOf(cryptoKey), Digest(cryptoKey, EVP_md5()));
}

} // namespace Vyperon::StringEncrypt
