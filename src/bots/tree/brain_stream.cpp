/*
 * Converts settings to bytes and back, so fields must be read in the order they were written.
 * Reading goes through Take, which checks what is left before it moves forward.
 */
#include "bots/tree/brain_stream.h"

namespace Vyperon::Bots {

std::string_view BrainReader::Take(std::size_t count) {
    if (count > bytes_.size())
        throw BrainError("the brain ends inside a record");
    const std::string_view taken = bytes_.substr(0, count);
    bytes_.remove_prefix(count);
    return taken;
}

std::uint32_t BrainReader::ReadWord() {
    std::uint32_t word = 0;
    for (int shift = 0; const unsigned char byte : Take(4)) {
        word |= std::uint32_t{byte} << shift;
        shift += 8;
    }
    return word;
}

void BrainReader::Read(BlackboardName& text) {
    std::uint64_t length = 0;
    // Five groups of seven bits are the limit; a fifth byte that still announces another is
    // malformed.
    for (int shift = 0; shift < 35; shift += 7) {
        const auto group = static_cast<unsigned char>(Take(1)[0]);
        length |= std::uint64_t{group & 0x7Fu} << shift;
        if (group < 0x80) {
            text = Take(length);
            return;
        }
    }
    throw BrainError("a text's length in the brain is malformed");
}

void BrainWriter::WriteWord(std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(word >> shift);
}

void BrainWriter::Write(const BlackboardName& text) {
    // A missing name is written like an empty one and reads back as empty, not missing.
    std::size_t length = text ? text->size() : 0;
    // Low bits go first: 300 becomes 0xAC, 0x02.
    for (; length >= 0x80; length >>= 7)
        bytes += static_cast<char>(length | 0x80);
    bytes += static_cast<char>(length);
    bytes += text.value_or("");
}

} // namespace Vyperon::Bots
