/*
 * Checks and indexes a binary object stream in one forward pass, made by the constructor.
 * NextRecord fetches a record type, ReadObject dispatches on it, and ReadMembers and ReadElements
 * recurse through ReadValue for nested objects. Objects, slots, members and types go into flat
 * tables that refer to each other by index, while texts and primitive arrays stay in the stream as
 * views or offsets. References are stored as ids and looked up by Resolve, so they may point
 * forward. A failed check throws out of the constructor, so no half-read graph exists.
 */
#include "network/framework/nrbf_reader.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

namespace Vyperon::Orvel::Nrbf {
namespace {

// A stream of 1000 bytes may use 262144 + 32 * 1000 = 294144 bytes; the cap takes over at 760 KiB
// of input.
constexpr std::size_t kBaseBudgetBytes = 256 << 10;
constexpr std::size_t kBudgetPerStreamByte = 32;
constexpr std::size_t kMaxBudgetBytes = 24 << 20;
// Library entries are not charged to the budget, so this count alone bounds them.
constexpr std::size_t kMaxLibraries = 16;
constexpr std::uint32_t kMaxMembers = 32;

[[noreturn]] void Refuse(const char* reason) {
    throw SerializationError(reason);
}

// Ids are counted up from 1, and negated for value types; folding the sign in gives a dense table index.
std::size_t Fold(std::int32_t id) {
    // Ids 1, -1, 2, -2 go to places 2, 1, 4, 3. The 64-bit copy lets the lowest 32-bit id be
    // negated without overflow.
    const std::int64_t wide = id;
    return static_cast<std::size_t>(wide < 0 ? -wide * 2 - 1 : wide * 2);
}

Slot ReferenceTo(std::int32_t id) {
    return {Slot::Kind::Reference, Primitive::None, static_cast<std::uint32_t>(id)};
}

std::size_t SizeOf(Primitive type) {
    return type == Primitive::Boolean || type == Primitive::Byte ? 1 : 4;
}

} // namespace

template <class T>
T Graph::Read() {
    T value;
    // Skip checks the bounds before a byte is copied, and memcpy copes with values at unaligned
    // offsets.
    std::memcpy(&value, stream_.data() + Skip(sizeof value), sizeof value);
    return value;
}

Graph::Graph(std::span<const std::uint8_t> stream)
    : stream_(stream),
      budgetBytes_(std::min(kBaseBudgetBytes + stream.size() * kBudgetPerStreamByte, kMaxBudgetBytes)) {
    // Room for a match tick, so that the commonest packet never regrows a table.
    types_.reserve(16);
    members_.reserve(48);
    slots_.reserve(640);
    objects_.reserve(128);

    if (Read<Record>() != Record::Header)
        Refuse("The stream has no header.");
    if (const auto rootId = Read<std::int32_t>(); rootId != 0)
        root_ = ReferenceTo(rootId);
    Skip(sizeof(std::int32_t)); // The id of remoting headers, which packets never have.
    if (Read<std::int32_t>() != 1 || Read<std::int32_t>() != 0)
        Refuse("The stream's version is not 1.0.");

    for (Record record = NextRecord(); record != Record::MessageEnd; record = NextRecord())
        ReadObject(record, 0);
}

// The result points into objects_, so during parsing it holds only until the next AddObject; take
// a copy there.
const Object& Graph::Resolve(Slot reference) const {
    if (reference.kind != Slot::Kind::Reference)
        Refuse("An object was expected.");
    const std::size_t place = Fold(static_cast<std::int32_t>(reference.bits));
    if (place >= objectById_.size() || objectById_[place] == 0)
        Refuse("A reference names no object.");
    return objects_[objectById_[place] - 1];
}

const Slot* Graph::FindMember(const Object& object, std::string_view name, std::size_t position) const {
    const Member* members = members_.data() + object.firstMember;
    // The usual position is tried first and saves the search when it matches. A failed search
    // leaves position equal to count, which yields null.
    if (position >= object.count || members[position].name != name)
        position = std::ranges::find(members, members + object.count, name, &Member::name) - members;
    return position < object.count ? &slots_[object.first + position] : nullptr;
}

void Graph::Charge(std::size_t bytes) {
    if (bytes > budgetBytes_)
        Refuse("The stream describes more data than its size can justify.");
    budgetBytes_ -= bytes;
}

std::uint32_t Graph::Skip(std::size_t bytes) {
    if (bytes > stream_.size() - position_)
        Refuse("The stream ends too early.");
    position_ += bytes;
    return static_cast<std::uint32_t>(position_ - bytes);
}

std::uint32_t Graph::ReadCount() {
    const auto count = Read<std::int32_t>();
    if (count < 0)
        Refuse("A count is negative.");
    return static_cast<std::uint32_t>(count);
}

std::string_view Graph::ReadText() {
    std::uint64_t length = 0;
    // Each byte carries seven bits, lowest first, and its top bit tells that more follow: 0xAC
    // 0x02 gives 44 + (2 << 7) = 300. Five bytes are the limit, and the 64-bit length holds their
    // 35 bits.
    for (int shift = 0;; shift += 7) {
        if (shift > 28)
            Refuse("A text's length is malformed.");
        const auto part = Read<std::uint8_t>();
        length |= static_cast<std::uint64_t>(part & 0x7F) << shift;
        if (part < 0x80)
            break;
    }
    return {reinterpret_cast<const char*>(stream_.data()) + Skip(length), length};
}

std::string_view Graph::ReadLibraryId() {
    const auto id = Read<std::int32_t>();
    for (const auto& [knownId, name] : libraries_)
        if (knownId == id)
            return name;
    Refuse("A class names a library that was not declared.");
}

Primitive Graph::ReadPrimitiveType() {
    switch (const auto type = Read<Primitive>()) {
    case Primitive::Boolean:
    case Primitive::Byte:
    case Primitive::Int32:
    case Primitive::Single:
    case Primitive::UInt32:
        return type;
    default:
        Refuse("Packets carry no primitive of this type.");
    }
}

Slot Graph::ReadPrimitive(Primitive type) {
    // Single bytes are widened and four-byte values kept as raw bits, so a float in a slot must be
    // reinterpreted, not converted.
    return {Slot::Kind::Primitive, type, SizeOf(type) == 1 ? Read<std::uint8_t>() : Read<std::uint32_t>()};
}

DeclaredType Graph::ReadTypeDetails(BinaryType kind) {
    DeclaredType type{.kind = kind};
    if (kind > BinaryType::PrimitiveArray)
        Refuse("A member's type is unknown.");
    if (kind == BinaryType::Primitive || kind == BinaryType::PrimitiveArray)
        type.primitive = ReadPrimitiveType();
    if (kind == BinaryType::SystemClass || kind == BinaryType::Class)
        type.name = ReadText();
    if (kind == BinaryType::Class)
        type.library = ReadLibraryId();
    return type;
}

// Library declarations may stand in front of any record.
Record Graph::NextRecord() {
    auto record = Read<Record>();
    for (; record == Record::BinaryLibrary; record = Read<Record>()) {
        if (libraries_.size() == kMaxLibraries)
            Refuse("The stream declares too many libraries.");
        const auto id = Read<std::int32_t>();
        libraries_.emplace_back(id, ReadText());
    }
    return record;
}

// Reads one member or element that has a record around it. Runs of nulls are handled in
// ReadElements; if one gets here, ReadObject refuses it.
Slot Graph::ReadValue(Record record, int depth) {
    switch (record) {
    case Record::ObjectNull:
        return {};
    case Record::MemberPrimitiveTyped:
        return ReadPrimitive(ReadPrimitiveType());
    case Record::MemberReference:
        return ReferenceTo(Read<std::int32_t>());
    default:
        return ReadObject(record, depth + 1);
    }
}

Slot Graph::ReadObject(Record record, int depth) {
    if (depth > kMaxDepth)
        Refuse("The stream is nested too deeply.");
    const auto id = Read<std::int32_t>();
    switch (record) {
    case Record::ClassWithId: {
        // The model must stand earlier in the stream. Its type and member names are shared, while
        // ReadMembers gives the new object its own slots.
        const Object model = Resolve(ReferenceTo(Read<std::int32_t>()));
        if (model.kind != Object::Kind::Class)
            Refuse("A class record reuses something that is no class.");
        return ReadMembers(id, model, depth);
    }
    case Record::SystemClassWithMembersAndTypes:
    case Record::ClassWithMembersAndTypes:
        return ReadMembers(id, ReadClassLayout(record == Record::ClassWithMembersAndTypes), depth);
    case Record::BinaryObjectString: {
        const auto length = static_cast<std::uint32_t>(ReadText().size());
        // ReadText stops right behind the text, so its start is that far back.
        const auto start = static_cast<std::uint32_t>(position_ - length);
        return AddObject(id, {.kind = Object::Kind::String, .first = start, .count = length});
    }
    case Record::BinaryArray:
        return ReadBinaryArray(id, depth);
    case Record::ArraySinglePrimitive: {
        // Read into a local first: the order in which function arguments are evaluated is
        // unspecified, and the count precedes the type in the stream.
        const std::uint32_t count = ReadCount();
        return ReadElements(id, count, ReadTypeDetails(BinaryType::Primitive), depth);
    }
    case Record::ArraySingleObject:
        return ReadElements(id, ReadCount(), {.kind = BinaryType::Object}, depth);
    case Record::ArraySingleString:
        return ReadElements(id, ReadCount(), {.kind = BinaryType::String}, depth);
    default:
        throw SerializationError(fmt::format("Record type {} is not expected here.", static_cast<int>(record)));
    }
}

Object Graph::ReadClassLayout(bool hasLibrary) {
    DeclaredType type{.kind = hasLibrary ? BinaryType::Class : BinaryType::SystemClass, .name = ReadText()};
    Object object{.firstMember = static_cast<std::uint32_t>(members_.size()), .count = ReadCount()};
    if (object.count > kMaxMembers)
        Refuse("A class has too many members.");
    Charge(object.count * sizeof(Member));
    for (std::uint32_t i = 0; i < object.count; ++i)
        members_.push_back({.name = ReadText()});

    // The kind bytes of all members stand together, ahead of the details. For an Int32 and a
    // String member the bytes are 0, 1 and then 8: two kinds, then one primitive type, as a string
    // has no details.
    const std::uint32_t kinds = Skip(object.count);
    for (std::uint32_t i = 0; i < object.count; ++i) {
        const DeclaredType member = ReadTypeDetails(static_cast<BinaryType>(stream_[kinds + i]));
        // A primitive array also has a primitive type, but its value comes as a record, so it must
        // not be marked here.
        if (member.kind == BinaryType::Primitive)
            members_[object.firstMember + i].primitive = member.primitive;
    }
    if (hasLibrary)
        type.library = ReadLibraryId();
    object.type = AddType(type);
    return object;
}

Slot Graph::ReadMembers(std::int32_t id, Object object, int depth) {
    // Slots are claimed as one block before nested objects claim theirs, which keeps them
    // contiguous. Registering the object before its members are read lets a nested record reuse
    // its class.
    object.first = AddSlots(object.count);
    const Slot self = AddObject(id, object);
    for (std::uint32_t i = 0; i < object.count; ++i) {
        const Primitive primitive = members_[object.firstMember + i].primitive;
        const Slot value = primitive != Primitive::None ? ReadPrimitive(primitive) : ReadValue(NextRecord(), depth);
        slots_[object.first + i] = value;
    }
    return self;
}

Slot Graph::ReadBinaryArray(std::int32_t id, int depth) {
    if (Read<ArrayShape>() > ArrayShape::Jagged || Read<std::int32_t>() != 1)
        Refuse("Packets carry only one-dimensional arrays that start at 0.");
    const std::uint32_t count = ReadCount();
    return ReadElements(id, count, ReadTypeDetails(Read<BinaryType>()), depth);
}

Slot Graph::ReadElements(std::int32_t id, std::uint32_t count, const DeclaredType& type, int depth) {
    Object array{.kind = Object::Kind::Array, .type = AddType(type), .count = count};
    if (type.kind == BinaryType::Primitive) {
        array.kind = Object::Kind::PrimitiveArray;
        // The elements stay in the stream and only their offset is kept; Skip refuses a count that
        // the stream cannot hold.
        array.first = Skip(count * SizeOf(type.primitive));
        return AddObject(id, array);
    }

    // At 8 bytes per slot, a count of 1000000 would charge 8000000 bytes, so a short stream is
    // refused before the slots are allocated.
    array.first = AddSlots(count);
    const Slot self = AddObject(id, array);
    for (std::uint32_t i = 0; i < count;) {
        const Record record = NextRecord();
        if (record == Record::ObjectNullMultiple256 || record == Record::ObjectNullMultiple) {
            const std::uint32_t nulls = record == Record::ObjectNullMultiple ? ReadCount() : Read<std::uint8_t>();
            if (nulls > count - i)
                Refuse("A run of nulls overruns its array.");
            // New slots are already null, so a run only moves the index: in an array of 5, one
            // object and a run of 4 end the loop.
            i += nulls;
        } else {
            const Slot value = ReadValue(record, depth);
            slots_[array.first + i++] = value;
        }
    }
    return self;
}

std::uint32_t Graph::AddType(const DeclaredType& type) {
    Charge(sizeof type);
    types_.push_back(type);
    return static_cast<std::uint32_t>(types_.size() - 1);
}

std::uint32_t Graph::AddSlots(std::uint32_t count) {
    Charge(count * sizeof(Slot));
    slots_.resize(slots_.size() + count);
    return static_cast<std::uint32_t>(slots_.size() - count);
}

Slot Graph::AddObject(std::int32_t id, const Object& object) {
    // Growing 256 entries past the place avoids a resize per object: id 1 at place 2 makes a table
    // of 258 entries and charges 258 * 4 = 1032 bytes. That charge also refuses an id too far off
    // for the budget.
    constexpr std::size_t kTableStep = 256;
    const std::size_t place = Fold(id);
    if (place >= objectById_.size()) {
        Charge((place + kTableStep - objectById_.size()) * sizeof(std::uint32_t));
        objectById_.resize(place + kTableStep);
    }
    if (objectById_[place] != 0)
        Refuse("Two objects have the same id.");
    Charge(sizeof object);
    objects_.push_back(object);
    objectById_[place] = static_cast<std::uint32_t>(objects_.size());
    return ReferenceTo(id);
}

} // namespace Vyperon::Orvel::Nrbf
