// Maps object graphs to typed records and back. The lists at the top are all that a peer can make us build.
#include "network/framework/nrbf_reader.h"
#include "network/framework/nrbf_writer.h"
#include "network/framework/serialize.h"
#include "network/packets/records.h"

#include <cstring>
#include <utility>

#include <fmt/format.h>

namespace Vyperon::Orvel {
namespace {

using namespace VyperPacket;
using ExMath::Coordinate::Vector2;
using ExMath::Coordinate::Vector3;
using Nrbf::BinaryType;
using Nrbf::kPrimitiveOf;
using Nrbf::Slot;
using Nrbf::WirePrimitive;
using VyperGame::Gaming::PhysicEngine::ShapeType;
using VyperGame::Gaming::SimpleGame::CollisionData;
using VyperGame::Gaming::SimpleGame::SimpleGODebugData;
using VyperGame::Gaming::SimpleGame::SimpleGODebugPacket;
using VyperGame::Packet::RayDebugData;

// Library names are written to the stream in full, but on reading, a full match is not needed: the
// part before the first comma is enough, such as "ExMath" for kMath.
constexpr std::string_view kMainModule = "Vyperon, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kPackets = "Lib-VyperPacket, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kMath = "ExMath, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
// Marks the runtime's own types. DeclaredTypeOf gives them the kind SystemClass, and the binder
// does not look at the library that the stream names for them.
constexpr std::string_view kSystem = "";

// Ties one of our types to its class name in the stream. The names are compared in full for types
// outside kSystem, so a changed letter here breaks both directions.
struct WireType {
    std::string_view name;
    std::string_view library;
    // Consulted by Encoder::Write only. The decoder takes both forms alike, because Holds looks at
    // the resolved object and not at how it was written.
    bool isValueType = false; // Written in place instead of by reference, and never null.
};

// Has to be a literal so that the compiler can join it to the class names in kWire below. The 2 is
// the number of type arguments, here System.Byte as the key and System.Object as the value.
#define VY_BYTE_TO_OBJECT                                                                                              \
    "`2[[System.Byte, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089],"                   \
    "[System.Object, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]"

// A payload in the form of the runtime's generic dictionary.
struct ByteComparer {
    // Having no members, it writes just a class header. It must still exist, because the
    // dictionary's member Comparer needs a declared type with a wire name.
    VY_FIELDS()
};
// Field names in these structs are the member names in the stream, since ForEachField hands them
// to both the class description and the look-up. Renaming a field changes the format.
struct KeyValuePair {
    std::uint8_t key = 0;
    Value value;
    VY_FIELDS(key, value)
};
// Only KeyValuePairs carries the contents. Version and HashSize are filled with the entry count
// when writing, and ReadRoot ignores them.
struct Dictionary {
    int Version = 0;
    ByteComparer Comparer;
    int HashSize = 0;
    WireList<KeyValuePair> KeyValuePairs;
    VY_FIELDS(Version, Comparer, HashSize, KeyValuePairs)
};
struct WirePacket {
    std::uint8_t OperationCode = 0;
    // Optional so that a null reference can be read. ReadRoot then returns a packet with an empty
    // payload.
    std::optional<Dictionary> Parameters;
    VY_FIELDS(OperationCode, Parameters)
};

// An enumeration travels as a class of one member.
template <class Enum>
struct Enumerator {
    // The runtime calls the number inside an enumeration value__, and FindMember looks it up under
    // this name. Its width follows the C++ enumeration's underlying type, which must therefore
    // match the sender's: a byte does not bind to an int.
    std::underlying_type_t<Enum> value__{};
    VY_FIELDS(value__)
};

// clang-format off
template <class T> constexpr WireType kWire{};
// Lets the one-member class take the name of its enumeration, so a new enumeration needs just its
// own entry below.
template <class Enum> constexpr WireType kWire<Enumerator<Enum>> = kWire<Enum>;
template <> constexpr WireType kWire<WirePacket>{"Orvel.ClientInstance.Packet.IPacket", kMainModule};
template <> constexpr WireType kWire<Dictionary>{"System.Collections.Generic.Dictionary" VY_BYTE_TO_OBJECT, kSystem};
// A value type, so the pairs sit inside the array itself and are not references to objects written
// later.
template <> constexpr WireType kWire<KeyValuePair>{"System.Collections.Generic.KeyValuePair" VY_BYTE_TO_OBJECT, kSystem, true};
template <> constexpr WireType kWire<ByteComparer>{"System.Collections.Generic.ByteEqualityComparer", kSystem};
template <> constexpr WireType kWire<Vector2>{"ExMath.Coordinate.Vector2", kMath, true};
template <> constexpr WireType kWire<Vector3>{"ExMath.Coordinate.Vector3", kMath, true};
template <> constexpr WireType kWire<EGamerState>{"VyperPacket.EGamerState", kPackets, true};
template <> constexpr WireType kWire<ERoomType>{"VyperPacket.ERoomType", kPackets, true};
template <> constexpr WireType kWire<ItemType>{"VyperPacket.ItemType", kPackets, true};
// The plus sign is how the runtime separates a nested type from the type around it.
template <> constexpr WireType kWire<Skill::Category>{"VyperPacket.Skill+Category", kPackets, true};
template <> constexpr WireType kWire<ETerrainTrigger>{"VyperPacket.ETerrainTrigger", kPackets, true};
template <> constexpr WireType kWire<GamersPacket>{"VyperPacket.GamersPacket", kPackets};
template <> constexpr WireType kWire<GamerPacket>{"VyperPacket.GamerPacket", kPackets};
template <> constexpr WireType kWire<EnterArenaPacket>{"VyperPacket.EnterArenaPacket", kPackets};
template <> constexpr WireType kWire<EnvironmentPacket>{"VyperPacket.EnvironmentPacket", kPackets, true};
template <> constexpr WireType kWire<DropItemPacket>{"VyperPacket.DropItemPacket", kPackets};
template <> constexpr WireType kWire<DropItemData>{"VyperPacket.DropItemData", kPackets};
template <> constexpr WireType kWire<GameResultPacket>{"VyperPacket.GameResultPacket", kPackets};
template <> constexpr WireType kWire<GamerResultPacket>{"VyperPacket.GamerResultPacket", kPackets};
template <> constexpr WireType kWire<GamerIdentity>{"VyperPacket.GamerIdentity", kPackets};
template <> constexpr WireType kWire<RoomPacket>{"VyperPacket.RoomPacket", kPackets, true};
template <> constexpr WireType kWire<PlayerPacket>{"VyperPacket.PlayerPacket", kPackets, true};
template <> constexpr WireType kWire<TerrainTriggerPacket>{"VyperPacket.TerrainTriggerPacket", kPackets};
// Event lists declare GameEvent as their element type even when an element is a BounceEvent. The
// class name written with the object tells them apart.
template <> constexpr WireType kWire<GameEvent>{"GamingRoom.Gaming.Room.GameLogic.GameEventSystem.GameEvent", kMainModule};
template <> constexpr WireType kWire<BounceEvent>{"GamingRoom.Gaming.Room.GameLogic.GameEventSystem.BounceEvent", kMainModule};
template <> constexpr WireType kWire<ShapeType>{"VyperGame.Gaming.PhysicEngine.ShapeType", kMainModule, true};
template <> constexpr WireType kWire<CollisionData>{"VyperGame.Gaming.SimpleGame.CollisionData", kMainModule};
template <> constexpr WireType kWire<SimpleGODebugData>{"VyperGame.Gaming.SimpleGame.SimpleGODebugData", kMainModule};
template <> constexpr WireType kWire<SimpleGODebugPacket>{"VyperGame.Gaming.SimpleGame.SimpleGODebugPacket", kMainModule};
template <> constexpr WireType kWire<RayDebugData>{"VyperGame.Packet.RayDebugData", kMainModule, true};
template <> constexpr WireType kWire<FoodPacket>{"GamingRoom.Gaming.Room.GameLogic.FoodSystem.FoodPacket", kMainModule, true};
template <> constexpr WireType kWire<FoodData>{"GamingRoom.Gaming.Room.GameLogic.FoodSystem.FoodData", kMainModule, true};
template <> constexpr WireType kWire<FoodType>{"GamingRoom.Gaming.Room.GameLogic.FoodSystem.FoodType", kMainModule, true};
// clang-format on

// Tries each type that a Value may hold on the wire, until `visit` returns true.
template <class... Types>
struct TypeList {
    // type_identity carries just the type, so nothing of type T is built to try it. The fold stops
    // at the first visit that returns true, in list order, and yields false when none does.
    // Decoder and Encoder share this list, so a type added here is tried in both directions.
    template <class Visit>
    static bool Any(Visit&& visit) {
        return (visit(std::type_identity<Types>{}) || ...);
    }
};
using ValueTypes = TypeList<int, std::uint8_t, float, bool, std::uint32_t, std::string, GamersPacket, EnvironmentPacket,
                            DropItemPacket, EnterArenaPacket, GameResultPacket, TerrainTriggerPacket, GamerPacket,
                            DropItemData, GamerResultPacket, GamerIdentity, RoomPacket, PlayerPacket, Vector2, Vector3,
                            EGamerState, ERoomType, ItemType, Skill::Category, ETerrainTrigger, Bytes, std::vector<int>,
                            std::vector<std::uint32_t>, std::vector<float>, std::vector<WireText>, std::vector<Value>,
                            std::vector<RoomPacket>, std::vector<PlayerPacket>, std::vector<Vector3>, GameEvents,
                            SimpleGODebugPacket, FoodPacket, FoodData, FoodType>;

template <class T>
concept Text = std::derived_from<T, std::string>;
template <class T>
concept List = std::derived_from<T, std::vector<typename T::value_type>>;
template <class T>
concept Indirect = IsInstanceOf<T, std::optional> || IsInstanceOf<T, std::shared_ptr>;
template <Indirect T>
using Pointee = std::remove_cvref_t<decltype(*std::declval<T>())>;

// Decides whether a class named in a stream is a given type of ours. Types of the main module bind whatever library
// the stream names. Versions, cultures and keys are never compared, not even those inside a generic type's name.
struct CurrentAssemblyDeserializationBinder {
    // Decides by names alone. A system type is compared up to the first comma, so the dictionary's
    // name is cut to its class and "System.Byte", and the second type argument takes no part.
    // Other types need the full class name.
    static bool BindToType(std::string_view assemblyName, std::string_view typeName, const WireType& type) {
        const auto simple = [](std::string_view name) { return name.substr(0, name.find(',')); };
        if (type.library == kSystem)
            return simple(typeName) == simple(type.name);
        // A library matches by its whole string or by its part before the comma. "ExMath" followed
        // by another version still binds to kMath, while a different first part does not.
        return typeName == type.name && (type.library == kMainModule || assemblyName == type.library ||
                                         simple(assemblyName) == simple(type.library));
    }
};

// Builds the type that the stream declares for a member or an element. Optional and shared
// pointers declare what they point to, since a null needs no type of its own.
template <class T>
Nrbf::TypeInfo DeclaredTypeOf() {
    if constexpr (WirePrimitive<T>) {
        return {BinaryType::Primitive, kPrimitiveOf<T>};
    } else if constexpr (Text<T>) {
        return {BinaryType::String};
    } else if constexpr (std::is_same_v<T, Value>) {
        return {BinaryType::Object};
    } else if constexpr (Indirect<T>) {
        return DeclaredTypeOf<Pointee<T>>();
    } else if constexpr (std::is_same_v<T, WireList<WireList<std::uint32_t>>>) {
        // Needs its own case: the inner list becomes a PrimitiveArray without a name, so appending
        // brackets to it in the branch below could not produce the class name.
        return {.kind = BinaryType::SystemClass, .name = "System.UInt32[][]"};
    } else if constexpr (List<T>) {
        // Takes the element's description and turns it into that of the array. A list of float
        // becomes a PrimitiveArray of that primitive, and a list of KeyValuePair keeps its kind
        // and gets brackets after its name.
        Nrbf::TypeInfo type = DeclaredTypeOf<typename T::value_type>();
        if (type.kind == BinaryType::Primitive)
            type.kind = BinaryType::PrimitiveArray;
        else
            type.name += "[]";
        return type;
    } else {
        // A type without an entry in kWire stops the build here instead of failing when it is
        // first sent.
        static_assert(!kWire<T>.name.empty(), "the type has no wire name");
        return {.kind = kWire<T>.library == kSystem ? BinaryType::SystemClass : BinaryType::Class,
                .name = std::string(kWire<T>.name),
                .library = kWire<T>.library};
    }
}

// Turns a parsed graph into our types. Read picks the conversion from the C++ type that is wanted,
// Holds checks that the stream really has that type, and ReadObject copies the contents. Nothing
// is created from a name in the stream: a name can only confirm or rule out a type that the code
// already asks for.
class Decoder {
public:
    explicit Decoder(ByteView stream) : graph_(stream) {}

    Value ReadRoot() {
        Value root;
        // A root that is not a packet is read as a plain Value, so it must be one of ValueTypes. A
        // null root gives an empty Value.
        if (!Holds<WirePacket>(graph_.Root())) {
            Read(graph_.Root(), root, 0);
            return root;
        }
        WirePacket wire;
        Read(graph_.Root(), wire, 0);
        Payload payload;
        if (wire.Parameters) {
            for (KeyValuePair& pair : wire.Parameters->KeyValuePairs) {
                // On the wire a dictionary is a list of pairs, so the format itself does not rule
                // out a repeated key.
                if (payload.Contains(pair.key))
                    throw SerializationError("A payload has the same key twice.");
                payload.Set(pair.key, std::move(pair.value));
            }
        }
        return IPacket(wire.OperationCode, std::move(payload));
    }

private:
    // Compares a declared type with T, for classes as well as for array elements. A list as an
    // element matches only as an array of primitives.
    template <class T>
    static bool IsDeclaredAs(const Nrbf::DeclaredType& type) {
        if constexpr (WirePrimitive<T>)
            return type.kind == BinaryType::Primitive && type.primitive == kPrimitiveOf<T>;
        else if constexpr (Text<T>)
            return type.kind == BinaryType::String;
        else if constexpr (std::is_same_v<T, Value>)
            return type.kind == BinaryType::Object;
        else if constexpr (Indirect<T>)
            return IsDeclaredAs<Pointee<T>>(type);
        else if constexpr (List<T>)
            return type.kind == BinaryType::PrimitiveArray && type.primitive == kPrimitiveOf<typename T::value_type>;
        else
            return CurrentAssemblyDeserializationBinder::BindToType(type.library, type.name, kWire<T>);
    }

    // Whether the slot holds a T that is not null.
    template <class T>
    bool Holds(Slot slot) const {
        using Kind = Nrbf::Object::Kind;
        // Primitives must match exactly. A slot with an int does not hold a std::uint32_t, which
        // lets Read for a Value tell the two apart.
        if constexpr (WirePrimitive<T>) {
            return slot.primitive == kPrimitiveOf<T>;
        } else {
            // Strings, arrays and classes are reached through references, so a null or a primitive
            // ends here, before Resolve is called.
            if (slot.kind != Slot::Kind::Reference)
                return false;
            const Nrbf::Object& object = graph_.Resolve(slot);
            if constexpr (Text<T>)
                return object.kind == Kind::String;
            else if constexpr (List<T>)
                return (object.kind == Kind::Array || object.kind == Kind::PrimitiveArray) &&
                       IsDeclaredAs<typename T::value_type>(graph_.TypeOf(object));
            else
                return object.kind == Kind::Class && IsDeclaredAs<T>(graph_.TypeOf(object));
        }
    }

    [[noreturn]] void RefuseType(Slot slot) const {
        // The name comes from the sender, so it is cut to 100 bytes, and the {:?} format quotes
        // and escapes it before it lands in a message.
        constexpr std::size_t kShownNameBytes = 100;
        if (slot.kind == Slot::Kind::Reference && graph_.Resolve(slot).kind == Nrbf::Object::Kind::Class)
            throw SerializationError(fmt::format("The type {:?} is not accepted here.",
                                                 graph_.TypeOf(graph_.Resolve(slot)).name.substr(0, kShownNameBytes)));
        throw SerializationError("A value has a type that is not accepted here.");
    }

    template <class T>
    void Read(Slot slot, T& out, int depth) {
        // Null leaves an optional or a pointer empty. For other types handled here, null fails the
        // Holds test below and is refused.
        if constexpr (Indirect<T> || IsInstanceOf<T, Nullable>)
            if (slot.kind == Slot::Kind::Null)
                return;

        if constexpr (IsInstanceOf<T, std::optional>) {
            Read(slot, out.emplace(), depth);
        } else if constexpr (std::is_same_v<T, std::shared_ptr<GameEvent>>) {
            // Charged by hand, because a shared pointer makes an allocation that neither
            // ReadObject nor the Value overload accounts for.
            graph_.Charge(kAllocationBytes);
            // The derived type is tried first. A slot that is neither event reaches
            // Make<GameEvent>, where Holds fails and the type is refused.
            if (Holds<BounceEvent>(slot))
                out = std::make_shared<BounceEvent>(Make<BounceEvent>(slot, depth));
            else
                out = std::make_shared<GameEvent>(Make<GameEvent>(slot, depth));
        } else if constexpr (std::is_enum_v<T>) {
            // Reads the one-member class and converts its number. Holds accepts it under the
            // enumeration's name, because both share one kWire entry.
            out = static_cast<T>(Make<Enumerator<T>>(slot, depth).value__);
        } else if (!Holds<T>(slot)) {
            RefuseType(slot);
        } else if constexpr (std::is_same_v<T, float>) {
            // The slot keeps the float's bit pattern. For 1.0f that is 0x3F800000, which a numeric
            // cast would turn into 1065353216.
            out = std::bit_cast<float>(slot.bits);
        } else if constexpr (WirePrimitive<T>) {
            out = static_cast<T>(slot.bits);
        } else {
            ReadObject(graph_.Resolve(slot), out, depth);
        }
    }

    // Which comparer the sender's dictionary used is of no interest, and differs between runtimes.
    void Read(Slot, ByteComparer&, int) {}

    // Finds the C++ type by asking Holds for each candidate. A null slot leaves the Value empty,
    // and a slot that fits no candidate is refused.
    void Read(Slot slot, Value& out, int depth) {
        // A list of Values can contain itself through a reference. Each pass through a Value adds
        // one to the depth, so such a cycle ends here instead of exhausting the stack. A depth
        // equal to kMaxDepth is still accepted.
        if (depth > Nrbf::kMaxDepth)
            throw SerializationError("The graph is nested too deeply.");
        const auto readAs = [&]<class T>(std::type_identity<T>) {
            if (!Holds<T>(slot))
                return false;
            // An object that is referenced twice is built twice, so the cost is charged per build
            // and not per object in the stream.
            graph_.Charge(sizeof(T) + kAllocationBytes);
            out = Make<T>(slot, depth + 1);
            return true;
        };
        if (slot.kind != Slot::Kind::Null && !ValueTypes::Any(readAs))
            RefuseType(slot);
    }

    template <class T>
    T Make(Slot slot, int depth) {
        // Value-initialized, so members that the sender left out end up with T's own defaults.
        T value{};
        Read(slot, value, depth);
        return value;
    }

    template <Text T>
    void ReadObject(const Nrbf::Object& object, T& out, int) {
        // A text of 5 bytes is charged as 5 + 48 = 53. The length comes from count, so zero bytes
        // inside the text are kept.
        graph_.Charge(object.count + kAllocationBytes);
        out = std::string(reinterpret_cast<const char*>(graph_.BytesOf(object)), object.count);
    }

    template <List T>
    void ReadObject(const Nrbf::Object& object, T& out, int depth) {
        using Element = typename T::value_type;
        // Charged before the vector is sized, because count comes from the stream and may be
        // large. A thousand floats cost 1000 * 4 + 48 = 4048.
        graph_.Charge(object.count * sizeof(Element) + kAllocationBytes);
        std::vector<Element> elements(object.count);
        // Primitive elements lie side by side in the stream and are copied as one block. The empty
        // case is left out because data() may then be null, which memcpy does not allow even for
        // zero bytes.
        if constexpr (WirePrimitive<Element>) {
            if (!elements.empty())
                std::memcpy(elements.data(), graph_.BytesOf(object), object.count * sizeof(Element));
        } else {
            // elements has object.count entries and is indexed without a check, so SlotsOf must
            // not yield more slots than that.
            for (std::size_t i = 0; const Slot slot : graph_.SlotsOf(object))
                Read(slot, elements[i++], depth);
        }
        // The list is built aside and moved in at the end, so out stays untouched if an element is
        // refused.
        out = std::move(elements);
    }

    // Members are matched by name: one that the sender lacks keeps its default, one that we lack is skipped.
    template <Vyperon::Record T>
    void ReadObject(const Nrbf::Object& object, T& out, int depth) {
        // Counts our fields as they are visited, including those that the sender lacks, and gives
        // FindMember the field's index next to its name.
        std::size_t position = 0;
        ForEachField(out, [&](std::string_view name, auto& field) {
            if (const Slot* member = graph_.FindMember(object, name, position++))
                Read(*member, field, depth);
        });
    }

    // What the heap takes beyond the bytes asked for.
    static constexpr std::size_t kAllocationBytes = 48;

    // One graph serves the whole decode, so charges from nested reads add up in the same place.
    Nrbf::Graph graph_;
};

// Objects are written after the reference to them, so everything passed in must live until the graph is complete.
class Encoder {
public:
    // A packet is first rebuilt as WirePacket, the shape that the stream expects. Other roots are
    // looked up in ValueTypes, where only lists and records qualify. A number, a text or an
    // enumeration as root is refused.
    Bytes WriteRoot(const Value& root) {
        if (const auto* packet = root.TryGet<IPacket>()) {
            const int size = static_cast<int>(packet->Parameters.size());
            // With three parameters both Version and HashSize become 3.
            Dictionary dictionary{.Version = size, .HashSize = size};
            for (const auto& [key, value] : packet->Parameters)
                dictionary.KeyValuePairs.push_back({key, value});
            // The pairs hold copies of the values, and the temporary packet lives until this call
            // returns. By then WriteGraph has also written the objects that were put off.
            return WriteRoot(WirePacket{packet->OperationCode, std::move(dictionary)});
        }
        Bytes graph;
        const auto writeAs = [&]<class T>(std::type_identity<T>) {
            if constexpr (List<T> || Vyperon::Record<T>)
                if (const T* value = root.TryGet<T>())
                    graph = WriteRoot(*value);
            // A written graph is never empty, so this doubles as the sign that a type matched and
            // ends the search.
            return !graph.empty();
        };
        if (!ValueTypes::Any(writeAs))
            throw SerializationError("Only a packet, a record or an array can be the root of a graph.");
        return graph;
    }

private:
    template <class T>
    Bytes WriteRoot(const T& root) {
        // WriteGraph supplies the root's id and afterwards writes the objects that Reference
        // queued meanwhile, which is why root must stay alive for the whole call.
        return writer_.WriteGraph([&](std::int32_t id) { WriteObject(id, root); });
    }

    template <class T>
    static bool IsNull(const T& value) {
        // Pointers and optionals come first, then types that can tell by themselves through
        // IsNull(). A plain number or record is never null.
        if constexpr (Indirect<T>)
            return !value;
        else if constexpr (requires { value.IsNull(); })
            return value.IsNull();
        else
            return false;
    }

    // Chooses how a value travels: primitives as raw bytes, enumerations and value types in place,
    // and other records and lists as a reference with the object following later. The order of the
    // branches matters, because the later ones would also accept types that the earlier ones
    // handle.
    template <class T>
    void Write(const T& value) {
        if (IsNull(value))
            return writer_.Nulls(1);
        if constexpr (WirePrimitive<T>) {
            writer_.Raw(value);
        } else if constexpr (Text<T>) {
            writer_.String(value);
        } else if constexpr (std::is_same_v<T, Value>) {
            WriteBoxed(value);
        } else if constexpr (std::is_same_v<T, std::shared_ptr<GameEvent>>) {
            // The pointer's static type is GameEvent, so the cast finds the real one. Without it a
            // BounceEvent would go out under the base name and lose its own members.
            const auto* bounce = dynamic_cast<const BounceEvent*>(value.get());
            bounce ? Write(*bounce) : Write(*value);
        } else if constexpr (Indirect<T>) {
            Write(*value);
        } else if constexpr (std::is_enum_v<T>) {
            // The Enumerator is a temporary. That works because its single member is a number,
            // written at once, so no queued reference can point into it.
            WriteObject(writer_.NextValueId(), Enumerator<T>{static_cast<std::underlying_type_t<T>>(value)});
        } else if constexpr (kWire<T>.isValueType) {
            // Value ids are the negated counter: at 5 this gives -5 and moves on to 6. Sharing the
            // counter with references keeps the two from using the same number.
            WriteObject(writer_.NextValueId(), value);
        } else {
            // The lambda runs after this call has returned and keeps a reference to value. It must
            // therefore be part of the root's data and not a local copy.
            writer_.Reference([this, &value](std::int32_t id) { WriteObject(id, value); });
        }
    }

    // Used where the declared type is Object, so the data must say what it is. Primitives get a
    // type tag from Boxed, while the other types go through Write, which names them in its own
    // records. An empty Value does not come here, because Write has already written it as null.
    void WriteBoxed(const Value& boxed) {
        const auto writeAs = [&]<class T>(std::type_identity<T>) {
            const T* value = boxed.TryGet<T>();
            if (!value)
                return false;
            if constexpr (WirePrimitive<T>)
                writer_.Boxed(*value);
            else
                Write(*value);
            return true;
        };
        // Reached for a type outside ValueTypes. A packet stored inside another packet's payload
        // is one such case.
        if (!ValueTypes::Any(writeAs))
            throw SerializationError(fmt::format("A value of type {} cannot be sent.", boxed.Type().name()));
    }

    template <List T>
    void WriteObject(std::int32_t id, const T& list) {
        // Static, because BeginArray takes it by reference and one description serves each list of
        // this type.
        static const Nrbf::TypeInfo elementType = DeclaredTypeOf<typename T::value_type>();
        writer_.BeginArray(id, list.size(), elementType);
        // Nulls are counted and written as a run. For a, null, null, b the count is 2 when b
        // arrives, and exchange resets it before b is written. The call after the loop writes the
        // nulls at the end of the list.
        std::size_t nulls = 0;
        for (const auto& element : list) {
            if (IsNull(element)) {
                ++nulls;
            } else {
                writer_.Nulls(std::exchange(nulls, 0));
                Write(element);
            }
        }
        writer_.Nulls(nulls);
    }

    template <Vyperon::Record T>
    void WriteObject(std::int32_t id, const T& record) {
        // Built once per type, from the field names and types and not from the values in this
        // record. Being static, it outlives the writer and keeps one address, which is what the
        // writer stores to recognize a class.
        static const Nrbf::ClassInfo info = [&] {
            Nrbf::ClassInfo described{std::string(kWire<T>.name), kWire<T>.library};
            ForEachField(record, [&]<class Field>(std::string_view name, const Field&) {
                described.members.emplace_back(name, DeclaredTypeOf<Field>());
            });
            return described;
        }();
        writer_.BeginClass(id, info);
        // Values carry no names here, so they must follow the order of info.members. Both come
        // from ForEachField, which keeps them in step.
        ForEachField(record, [&](std::string_view, const auto& field) { Write(field); });
    }

    // Its ids and its lists of known classes and libraries belong to one stream, so an Encoder is
    // used for a single graph.
    Nrbf::Writer writer_;
};

} // namespace

// A new Encoder for each call starts the ids from 1 again. SerializationError passes through to
// the caller.
Bytes Serialize::ToByteArray(const Value& source) {
    return Encoder().WriteRoot(source);
}

// Accepts a packet as well as a bare value or list, so callers have to check which type the
// returned Value holds.
Value Serialize::ToObject(ByteView source) {
    return Decoder(source).ReadRoot();
}

} // namespace Vyperon::Orvel
