// The vocabulary of the binary object-graph format MS-NRBF, as far as packets use it.
#pragma once

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace Vyperon::Orvel {

// A message that is no valid frame, or a value that no frame can carry.
struct SerializationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the wire as they are");

enum class Record : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class ArrayShape : std::uint8_t { Single, Jagged };

enum class Primitive : std::uint8_t { None = 0, Boolean = 1, Byte = 2, Int32 = 8, Single = 11, UInt32 = 15 };

template <class T>
constexpr Primitive kPrimitiveOf = std::is_same_v<T, bool>            ? Primitive::Boolean
                                   : std::is_same_v<T, std::uint8_t>  ? Primitive::Byte
                                   : std::is_same_v<T, std::int32_t>  ? Primitive::Int32
                                   : std::is_same_v<T, float>         ? Primitive::Single
                                   : std::is_same_v<T, std::uint32_t> ? Primitive::UInt32
                                                                      : Primitive::None;

template <class T>
concept WirePrimitive = kPrimitiveOf<T>
!= Primitive::None;

// Real packets nest about eight deep; the limit keeps a hostile or cyclic graph off the end of the stack.
constexpr int kMaxDepth = 32;

} // namespace Nrbf
} // namespace Vyperon::Orvel
