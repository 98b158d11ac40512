// Indexes an MS-NRBF stream as a flat graph of objects and their members. It builds no types: that is left to the
// record codec, which knows a fixed list of them. Every read is checked, and every allocation is paid from a budget.
#pragma once

#include "network/framework/nrbf.h"

#include <span>
#include <string_view>
#include <vector>

namespace Vyperon::Orvel::Nrbf {

// One member of a class or element of an array.
struct Slot {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };

    Kind kind = Kind::Null;
    Primitive primitive = Primitive::None;
    std::uint32_t bits = 0; // The primitive's bytes, or the id of the object referred to.
};

// The declared type of a member or of an array's elements.
struct DeclaredType {
    BinaryType kind = BinaryType::Object;
    Primitive primitive = Primitive::None;
    std::string_view name;
    std::string_view library;
};

struct Member {
    std::string_view name;
    Primitive primitive = Primitive::None; // Set when the value is written without a record around it.
};

struct Object {
    enum class Kind : std::uint8_t { Class, String, PrimitiveArray, Array };

    Kind kind = Kind::Class;
    std::uint32_t type = 0;        // The class, or the type of the elements.
    std::uint32_t firstMember = 0; // Classes only.
    std::uint32_t first = 0;       // The first slot; for strings and primitive arrays an offset into the stream.
    std::uint32_t count = 0;
};

class Graph {
public:
    // Throws SerializationError. The graph points into `stream`, which must outlive it.
    explicit Graph(std::span<const std::uint8_t> stream);

    Slot Root() const { return root_; }
    const Object& Resolve(Slot reference) const;
    const DeclaredType& TypeOf(const Object& object) const { return types_[object.type]; }
    std::span<const Slot> SlotsOf(const Object& object) const { return {slots_.data() + object.first, object.count}; }
    const std::uint8_t* BytesOf(const Object& object) const { return stream_.data() + object.first; }

    // The member of that name, or none. `position` is where it usually stands.
    const Slot* FindMember(const Object& object, std::string_view name, std::size_t position) const;

    // Pays for memory built from this graph. Shared references and runs of nulls let a few bytes describe a lot.
    void Charge(std::size_t bytes);

private:
    template <class T>
    T Read();
    std::uint32_t Skip(std::size_t bytes);
    std::uint32_t ReadCount();
    std::string_view ReadText();
    std::string_view ReadLibraryId();
    Primitive ReadPrimitiveType();
    Slot ReadPrimitive(Primitive type);
    DeclaredType ReadTypeDetails(BinaryType kind);
    Record NextRecord();

    Slot ReadValue(Record record, int depth);
    Slot ReadObject(Record record, int depth);
    Object ReadClassLayout(bool hasLibrary);
    Slot ReadMembers(std::int32_t id, Object object, int depth);
    Slot ReadBinaryArray(std::int32_t id, int depth);
    Slot ReadElements(std::int32_t id, std::uint32_t count, const DeclaredType& type, int depth);

    std::uint32_t AddType(const DeclaredType& type);
    std::uint32_t AddSlots(std::uint32_t count);
    Slot AddObject(std::int32_t id, const Object& object);

    std::span<const std::uint8_t> stream_;
    std::size_t position_ = 0;
    std::size_t budgetBytes_;
    Slot root_;
    std::vector<std::pair<std::int32_t, std::string_view>> libraries_;
    std::vector<DeclaredType> types_;
    std::vector<Member> members_;
    std::vector<Slot> slots_;
    std::vector<Object> objects_;
    std::vector<std::uint32_t> objectById_; // An object's index plus one, at the place of its folded id.
};

} // namespace Vyperon::Orvel::Nrbf
