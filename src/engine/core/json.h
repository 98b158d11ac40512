// JSON for any type with a field list, and for numbers, texts, enumerations and the standard containers.
// This header is light; include <nlohmann/json.hpp> only in source files that handle raw documents.
//
// Keys keep their listed order. An absent key leaves its field as it was; null empties an optional, a pointer, a text
// or a list. Enumerations are written as numbers and read from numbers or names. Another type takes part through
//     void ReadJson(const JsonReader&, T&);    void WriteJson(JsonWriter, const T&);
// in its own namespace.
#pragma once

#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "engine/core/text.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Vyperon {

class SceneObject;
using Json = nlohmann::ordered_json;

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Unlike the library's own functions these keep integers of any length exact, bound the depth and throw JsonError.
Json ParseJson(std::string_view text);
std::string DumpJson(const Json& json);

struct JsonOptions {
    // Our own content is strict: an unknown key is an error, and keys match in case. Peers' records are not.
    bool strict = false;
    // Opens every error message, such as the file's name.
    std::string_view source;
    // In scene data, the object from which references are followed.
    SceneObject* origin = nullptr;
};

// A place in a document. Its errors name the path to it.
class JsonReader {
public:
    explicit JsonReader(const Json& json, JsonOptions options = {}) : json_(json), options_(options) {}

    const Json& Raw() const { return json_; }
    const JsonOptions& Options() const { return options_; }
    JsonReader WithOrigin(SceneObject& origin) const;

    bool IsNull() const;
    bool IsText() const;
    bool IsNumber() const;
    bool IsArray() const;
    bool IsObject() const;

    // Numbers and flags are also taken from texts, and texts from numbers.
    bool Bool() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    double Number() const;
    std::string Text() const;

    // A child reader is valid as long as the reader it came from.
    std::size_t Size() const;
    JsonReader At(std::size_t index) const;
    std::optional<JsonReader> Find(std::string_view key) const;
    JsonReader Require(std::string_view key) const;
    void ForEachMember(const std::function<void(const std::string&, const JsonReader&)>& visit) const;
    // Fails unless this is an object; when strict, also on a key that is not listed.
    void CheckKeys(const std::vector<std::string_view>& known) const;

    template <class T>
    void Read(T& value) const;
    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }
    // Reads the member when it is there.
    template <class T>
    void Read(std::string_view key, T& value) const {
        if (const auto member = Find(key))
            member->Read(value);
    }
    template <class T>
    void ReadFields(T& record, std::vector<std::string_view> otherKeys = {}) const {
        ForEachField(record, [&](std::string_view name, auto&) { otherKeys.push_back(name); });
        CheckKeys(otherKeys);
        ForEachField(record, [&](std::string_view name, auto& field) { Read(name, field); });
    }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    JsonReader Child(const Json& json, std::string_view key, std::size_t index) const;
    std::string Path() const;

    const Json& json_;
    JsonOptions options_;
    const JsonReader* parent_ = nullptr;
    std::string_view key_;
    std::size_t index_ = 0;
};

// A place in a document under construction; null until something is written.
class JsonWriter {
public:
    explicit JsonWriter(Json& json) : json_(json) {}

    Json& Raw() const { return json_; }
    void Bool(bool value) const;
    void Integer(std::int64_t value) const;
    void Integer(std::string_view decimalDigits) const;
    void Number(double value) const;
    void Number(float value) const;
    void Text(std::string_view value) const;
    void BeginArray() const;
    void BeginObject() const;
    // The child is valid until the next one is added.
    JsonWriter Append() const;
    JsonWriter Member(std::string_view key) const;

    template <class T>
    void Write(const T& value) const;

private:
    Json& json_;
};

void ReadJsonText(std::string_view text, JsonOptions options, const std::function<void(const JsonReader&)>& read);
std::string WriteJsonText(const std::function<void(JsonWriter)>& write);

// Throws JsonError.
template <class T>
T FromJson(std::string_view text, JsonOptions options = {}) {
    T value{};
    ReadJsonText(text, options, [&](const JsonReader& reader) { reader.Read(value); });
    return value;
}

template <class T>
std::string ToJson(const T& value) {
    return WriteJsonText([&](JsonWriter writer) { writer.Write(value); });
}

namespace Detail {
template <class T>
concept JsonMap = requires {
    typename T::mapped_type;
};

template <class Key>
Key ReadJsonKey(const std::string& text, const JsonReader& place) {
    if constexpr (std::is_same_v<Key, std::string>) {
        return text;
    } else {
        if constexpr (NamedEnum<Key>)
            if (const auto named = ParseEnum<Key>(text))
                return *named;
        if (const auto number = ParseNumber<std::int64_t>(text))
            return static_cast<Key>(*number);
        place.Fail("unknown key");
    }
}

template <class Key>
std::string WriteJsonKey(const Key& key) {
    if constexpr (std::is_same_v<Key, std::string>)
        return key;
    else if constexpr (NamedEnum<Key>)
        return EnumName(key);
    else
        return std::to_string(static_cast<std::int64_t>(key));
}
} // namespace Detail

template <class T>
void JsonReader::Read(T& value) const {
    if constexpr (requires { ReadJson(*this, value); }) {
        ReadJson(*this, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = Bool();
    } else if constexpr (std::is_integral_v<T>) {
        constexpr auto max = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(Integer(std::numeric_limits<T>::min(), max));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(Number());
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>)
            if (IsText())
                return void(value = Detail::ReadJsonKey<T>(Text(), *this));
        value = static_cast<T>(As<std::underlying_type_t<T>>());
    } else if (IsNull()) {
        if constexpr (!Record<T>)
            value = T{};
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = Text();
    } else if constexpr (Record<T>) {
        ReadFields(value);
    } else if constexpr (IsInstanceOf<T, std::optional>) {
        value = As<typename T::value_type>();
    } else if constexpr (IsInstanceOf<T, std::shared_ptr>) {
        value = std::make_shared<typename T::element_type>(As<std::remove_const_t<typename T::element_type>>());
    } else if constexpr (Detail::JsonMap<T>) {
        value.clear();
        ForEachMember([&](const std::string& key, const JsonReader& member) {
            member.Read(value[Detail::ReadJsonKey<typename T::key_type>(key, member)]);
        });
    } else if constexpr (requires { value.clear(); }) {
        value.clear();
        for (std::size_t i = 0, size = Size(); i < size; ++i)
            value.insert(value.end(), At(i).As<typename T::value_type>());
    } else {
        if (Size() != value.size())
            Fail("expected " + std::to_string(value.size()) + " elements");
        for (std::size_t i = 0; i < value.size(); ++i)
            At(i).Read(value[i]);
    }
}

template <class T>
void JsonWriter::Write(const T& value) const {
    if constexpr (!std::is_arithmetic_v<T> && requires { WriteJson(*this, value); }) {
        WriteJson(*this, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        Bool(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        Integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        Number(value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        Text(value);
    } else if constexpr (Record<T>) {
        BeginObject();
        ForEachField(value, [&](std::string_view name, const auto& field) { Member(name).Write(field); });
    } else if constexpr (IsInstanceOf<T, std::optional> || IsInstanceOf<T, std::shared_ptr>) {
        if (value)
            Write(*value);
    } else if constexpr (Detail::JsonMap<T>) {
        BeginObject();
        for (const auto& [key, member] : value)
            Member(Detail::WriteJsonKey(key)).Write(member);
    } else {
        BeginArray();
        for (const auto& element : value)
            Append().Write(element);
    }
}

} // namespace Vyperon
