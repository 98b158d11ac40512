/*
 * Writes an object graph as one binary stream that the reader can index. The caller passes
 * callbacks that write single objects; WriteGraph runs the root's, and each Reference made
 * meanwhile queues another until none is left. Ids come from one counter shared by objects,
 * strings and libraries. The buffer is moved out at the end while the ids and known classes stay,
 * so use a new Writer for each graph.
 */
#include "network/framework/nrbf_writer.h"

namespace Vyperon::Orvel::Nrbf {

std::vector<std::uint8_t> Writer::WriteGraph(ObjectWriter root) {
    constexpr std::int32_t kNoHeaders = -1, kMajorVersion = 1, kMinorVersion = 0;
    const std::int32_t rootId = nextId_++;
    Raw(Record::Header);
    for (const std::int32_t field : {rootId, kNoHeaders, kMajorVersion, kMinorVersion})
        Raw(field);

    pending_.emplace_back(rootId, std::move(root));
    // A callback may append to pending_ while its own entry is in use, so the entry is removed
    // only after it returns.
    for (; !pending_.empty(); pending_.pop_front())
        pending_.front().second(pending_.front().first);
    Raw(Record::MessageEnd);
    return std::move(out_);
}

void Writer::Nulls(std::size_t count) {
    // Picks the shortest record: 1 null takes one byte, 2 to 255 take two, and 300 take five. Zero
    // writes nothing.
    if (count == 1) {
        Raw(Record::ObjectNull);
    } else if (count > 255) {
        Raw(Record::ObjectNullMultiple);
        Raw(static_cast<std::int32_t>(count));
    } else if (count > 1) {
        Raw(Record::ObjectNullMultiple256);
        Raw(static_cast<std::uint8_t>(count));
    }
}

void Writer::String(std::string_view text) {
    Raw(Record::BinaryObjectString);
    Raw(nextId_++);
    Text(text);
}

void Writer::Reference(ObjectWriter object) {
    const std::int32_t id = nextId_++;
    // Only the id goes out now. The object follows later at top level, so a long chain of
    // references does not deepen the nesting for the reader.
    Raw(Record::MemberReference);
    Raw(id);
    pending_.emplace_back(id, std::move(object));
}

void Writer::BeginClass(std::int32_t id, const ClassInfo& info) {
    for (const auto& [written, firstId] : classes_) {
        // Layouts are recognised by address, not by name, so a ClassInfo must stay in place for as
        // long as the writer is used.
        if (written == &info) {
            Raw(Record::ClassWithId);
            Raw(id);
            Raw(firstId);
            return;
        }
    }
    classes_.emplace_back(&info, id);

    const std::int32_t library = DeclareLibrary(info.library);
    // Library records cannot stand inside a class record, so they go first. The later call in
    // TypeDetails then merely looks up the id.
    for (const auto& [name, type] : info.members)
        DeclareLibrary(type.library);
    Raw(library ? Record::ClassWithMembersAndTypes : Record::SystemClassWithMembersAndTypes);
    Raw(id);
    Text(info.name);
    Raw(static_cast<std::int32_t>(info.members.size()));
    for (const auto& [name, type] : info.members)
        Text(name);
    for (const auto& [name, type] : info.members)
        Raw(type.kind);
    for (const auto& [name, type] : info.members)
        TypeDetails(type);
    if (library)
        Raw(library);
}

void Writer::BeginArray(std::int32_t id, std::size_t count, const TypeInfo& element) {
    DeclareLibrary(element.library);
    const Record record = element.kind == BinaryType::Primitive ? Record::ArraySinglePrimitive
                          : element.kind == BinaryType::Object  ? Record::ArraySingleObject
                          : element.kind == BinaryType::String  ? Record::ArraySingleString
                                                                : Record::BinaryArray;
    Raw(record);
    Raw(id);
    // The general record has its shape and rank before the length, and its type byte after it.
    if (record == Record::BinaryArray) {
        constexpr std::int32_t kRank = 1;
        Raw(element.kind == BinaryType::PrimitiveArray ? ArrayShape::Jagged : ArrayShape::Single);
        Raw(kRank);
    }
    Raw(static_cast<std::int32_t>(count));
    if (record == Record::BinaryArray)
        Raw(element.kind);
    TypeDetails(element);
}

void Writer::Text(std::string_view text) {
    std::size_t length = text.size();
    // The cast keeps the low eight bits, so 300 becomes 0xAC, 0x02, as ReadText expects.
    for (; length >= 0x80; length >>= 7)
        Raw(static_cast<std::uint8_t>(length | 0x80));
    Raw(static_cast<std::uint8_t>(length));
    out_.insert(out_.end(), text.begin(), text.end());
}

void Writer::TypeDetails(const TypeInfo& type) {
    if (type.kind == BinaryType::Primitive || type.kind == BinaryType::PrimitiveArray)
        Raw(type.primitive);
    if (type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class)
        Text(type.name);
    if (type.kind == BinaryType::Class)
        Raw(DeclareLibrary(type.library));
}

// Returns the library's id, writing its record at the first use. The system library has neither.
std::int32_t Writer::DeclareLibrary(std::string_view name) {
    if (name.empty())
        return 0;
    for (const auto& [declared, id] : libraries_)
        if (declared == name)
            return id;
    const std::int32_t id = nextId_++;
    libraries_.emplace_back(name, id);
    Raw(Record::BinaryLibrary);
    Raw(id);
    Text(name);
    return id;
}

} // namespace Vyperon::Orvel::Nrbf
