// Writes the records of an MS-NRBF stream. The record codec decides what to write; this knows how.
#pragma once

#include "network/framework/nrbf.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Vyperon::Orvel::Nrbf {

// The declared type of a member or of an array's elements. System classes have no library.
struct TypeInfo {
    BinaryType kind = BinaryType::Object;
    Primitive primitive = Primitive::None;
    std::string name;
    std::string_view library;
};

struct ClassInfo {
    std::string name;
    std::string_view library;
    std::vector<std::pair<std::string_view, TypeInfo>> members;
};

class Writer {
public:
    // Writes one object under the id that it is given.
    using ObjectWriter = std::function<void(std::int32_t id)>;

    // Writes the whole stream: the root, then everything that it refers to.
    std::vector<std::uint8_t> WriteGraph(ObjectWriter root);

    template <class T>
    void Raw(T value) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
        out_.insert(out_.end(), bytes, bytes + sizeof value);
    }

    template <WirePrimitive T>
    void Boxed(T value) {
        Raw(Record::MemberPrimitiveTyped);
        Raw(kPrimitiveOf<T>);
        Raw(value);
    }

    void Nulls(std::size_t count);
    void String(std::string_view text);

    // Writes a reference now and the object itself after the current one.
    void Reference(ObjectWriter object);

    // An id for a value type, which is written in place.
    std::int32_t NextValueId() { return -nextId_++; }

    // The members' values or the elements follow. `info` must outlive the writer.
    void BeginClass(std::int32_t id, const ClassInfo& info);
    void BeginArray(std::int32_t id, std::size_t count, const TypeInfo& element);

private:
    void Text(std::string_view text);
    void TypeDetails(const TypeInfo& type);
    std::int32_t DeclareLibrary(std::string_view name);

    std::vector<std::uint8_t> out_;
    std::int32_t nextId_ = 1;
    std::deque<std::pair<std::int32_t, ObjectWriter>> pending_;
    std::vector<std::pair<std::string_view, std::int32_t>> libraries_;
    std::vector<std::pair<const ClassInfo*, std::int32_t>> classes_;
};

} // namespace Vyperon::Orvel::Nrbf
