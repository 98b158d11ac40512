// The values of a binary brain: little-endian numbers, one-byte flags, and texts behind a length in 7-bit groups.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vyperon::Bots {

// A brain that cannot be read, or a node that lacks what it needs to run.
class BrainError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A node's blackboard name. A JSON brain may leave it out.
using BlackboardName = std::optional<std::string>;

// Calling it with a node's settings reads them in turn. Throws BrainError when the bytes run out.
class BrainReader {
public:
    explicit BrainReader(std::string_view bytes) : bytes_(bytes) {}

    bool AtEnd() const { return bytes_.empty(); }
    template <class... Values>
    void operator()(Values&... values) {
        (Read(values), ...);
    }

private:
    void Read(bool& value) { value = Take(1)[0] != 0; }
    void Read(BlackboardName& text);
    // Every number and enumeration takes four bytes.
    template <class T>
    void Read(T& value) {
        if constexpr (std::is_same_v<T, float>)
            value = std::bit_cast<float>(ReadWord());
        else
            value = static_cast<T>(ReadWord());
    }
    std::uint32_t ReadWord();
    std::string_view Take(std::size_t count);

    std::string_view bytes_;
};

class BrainWriter {
public:
    std::string bytes;

    template <class... Values>
    void operator()(const Values&... values) {
        (Write(values), ...);
    }

private:
    void Write(bool value) { bytes += static_cast<char>(value); }
    void Write(const BlackboardName& text);
    template <class T>
    void Write(T value) {
        if constexpr (std::is_same_v<T, float>)
            WriteWord(std::bit_cast<std::uint32_t>(value));
        else
            WriteWord(static_cast<std::uint32_t>(value));
    }
    void WriteWord(std::uint32_t word);
};

} // namespace Vyperon::Bots
