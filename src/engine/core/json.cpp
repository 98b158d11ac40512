/*
 * Parses JSON text into a tree, reads values out of it with checks and conversions, and builds and
 * prints trees. Text passes through DocumentBuilder, which enforces the limits on size and
 * nesting, and JsonReader then walks the result, each reader pointing to its parent so that an
 * error can name its place. JsonWriter works the other way: it fills places in a tree that Dump
 * turns into text. Integers beyond 64 bits travel through both directions as digits, so parsing,
 * reading and dumping must agree on the binary node that holds them.
 */
#include "engine/core/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <unordered_map>

namespace Vyperon {
namespace {

// Our widest real object has 36 members and our deepest document 15 levels; these leave room for growth, and bound
// what a peer can make us do with one document.
constexpr std::size_t kMaxDepth = 256;     // levels of nesting
constexpr std::size_t kMaxMembers = 4'096; // members of one object
// A smaller object is searched for a repeated key; a larger one keeps an index of its keys.
constexpr std::size_t kIndexedMembers = 64;

// An integer too long for 64 bits is kept as its digits in a binary node, a kind that JSON text never produces.
Json LongInteger(std::string_view digits) {
    return Json::binary({digits.begin(), digits.end()});
}

std::string DigitsOf(const Json& longInteger) {
    return {longInteger.get_binary().begin(), longInteger.get_binary().end()};
}

// Builds the document in time that grows with its length: the library's own insert into an object searches all the
// members that it has, which makes an object of many keys take time that grows with their square.
class DocumentBuilder final : public Json::json_sax_t {
public:
    explicit DocumentBuilder(Json& root) : root_(root) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override { return Add(value); }
    bool number_float(double value, const std::string& text) override {
        // The library also reports integers that overflow 64 bits here. Text of only digits and a
        // minus sign is such an integer, so 18446744073709551616 keeps its digits, while 1e3 or
        // 0.5 becomes a double.
        return Add(text.find_first_not_of("-0123456789") == text.npos ? LongInteger(text) : Json(value));
    }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(Json::binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_object() override { return end_array(); }
    bool end_array() override {
        open_.pop_back();
        return true;
    }
    bool key(std::string& name) override {
        key_ = std::move(name);
        return true;
    }
    // The library's own message quotes the text, which may hold a secret.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        throw JsonError(fmt::format("not valid JSON at byte {}", position));
    }

private:
    using Members = Json::object_t::Container;

    // The pointer stays good while the container is open: its parent gains no member until this
    // one is closed and popped, so the parent's storage cannot move underneath it.
    struct Container {
        Json* json;
        // An object's keys and their places, once it has kIndexedMembers of them.
        std::unordered_map<std::string, std::size_t> places;
    };

    // Gives the place for the next value: the root when nothing is open, a new element in an
    // array, or the place of the pending key in an object.
    Json& NextPlace() {
        if (open_.empty())
            return root_;
        Container& open = open_.back();
        return open.json->is_array() ? open.json->emplace_back() : Member(open);
    }
    // A repeated key keeps its first place and takes the last value, as with the library's own parser.
    Json& Member(Container& object) {
        // Working on the underlying container allows access by position and appending without the
        // object's own search.
        Members& members = object.json->get_ref<Json::object_t&>();
        if (members.size() < kIndexedMembers) {
            if (const auto same = std::ranges::find(members, key_, &Members::value_type::first); same != members.end())
                return same->second;
        } else {
            // Built once, when a key arrives and 64 members are already there. From then on
            // try_emplace both looks up and records each key, and members.size() is the place that
            // the append below will fill.
            if (object.places.empty())
                for (std::size_t place = 0; place < members.size(); ++place)
                    object.places.emplace(members[place].first, place);
            if (const auto [same, isNew] = object.places.try_emplace(key_, members.size()); !isNew)
                return members[same->second].second;
        }
        // Checked only for new keys: an object with 4,096 members still accepts a repeated key,
        // which has returned above, but a further distinct key throws.
        if (members.size() >= kMaxMembers)
            throw JsonError(fmt::format("a JSON object has more than {} members", kMaxMembers));
        return members.emplace_back(std::move(key_), nullptr).second;
    }
    bool Add(Json value) {
        NextPlace() = std::move(value);
        return true;
    }
    bool Open(Json container) {
        // Counts open containers only, so 256 nested arrays pass and the 257th throws, while a
        // plain value in the innermost one is fine.
        if (open_.size() >= kMaxDepth)
            throw JsonError("JSON is nested too deeply");
        open_.push_back({&(NextPlace() = std::move(container)), {}});
        return true;
    }

    Json& root_;
    std::vector<Container> open_;
    std::string key_;
};

// The library's own dump would not print a binary node as a bare number, so containers are walked
// here and only plain values are left to it. Keys go through the same path to be quoted and
// escaped. Invalid UTF-8 is replaced instead of throwing.
void Dump(const Json& json, std::string& text) {
    if (json.is_binary()) {
        text += DigitsOf(json);
    } else if (!json.is_structured()) {
        text += json.dump(-1, ' ', false, Json::error_handler_t::replace);
    } else {
        text += json.is_array() ? '[' : '{';
        for (auto member = json.begin(); member != json.end(); ++member) {
            if (member != json.begin())
                text += ',';
            if (json.is_object()) {
                Dump(member.key(), text);
                text += ':';
            }
            Dump(*member, text);
        }
        text += json.is_array() ? ']' : '}';
    }
}

} // namespace

Json ParseJson(std::string_view text) {
    Json json;
    DocumentBuilder builder(json);
    // The result can be ignored because the builder reports errors by throwing.
    Json::sax_parse(text, &builder);
    return json;
}

std::string DumpJson(const Json& json) {
    std::string text;
    Dump(json, text);
    return text;
}

void ReadJsonText(std::string_view text, JsonOptions options, const std::function<void(const JsonReader&)>& read) {
    Json json;
    // Made before parsing, so that a syntax error also passes through Fail and gains the source's
    // name. It refers to the still empty document and sees the content once that is assigned. The
    // document ends with this call, so no reader may be kept beyond the callback.
    const JsonReader reader(json, options);
    try {
        json = ParseJson(text);
    } catch (const JsonError& error) {
        reader.Fail(error.what());
    }
    read(reader);
}

std::string WriteJsonText(const std::function<void(JsonWriter)>& write) {
    Json json;
    write(JsonWriter(json));
    return DumpJson(json);
}

// The copy keeps its parent, so paths stay whole, and Child hands the options on, so everything
// read below the copy has the same origin.
JsonReader JsonReader::WithOrigin(SceneObject& origin) const {
    JsonReader reader = *this;
    reader.options_.origin = &origin;
    return reader;
}

bool JsonReader::IsNull() const {
    return json_.is_null();
}

bool JsonReader::IsText() const {
    return json_.is_string();
}

// A binary node is an integer too long for 64 bits, so it counts as a number.
bool JsonReader::IsNumber() const {
    return json_.is_number() || json_.is_binary();
}

bool JsonReader::IsArray() const {
    return json_.is_array();
}

bool JsonReader::IsObject() const {
    return json_.is_object();
}

// Any number other than 0 is true. Text must spell true or false in any case, so the text "1"
// fails.
bool JsonReader::Bool() const {
    if (json_.is_boolean())
        return json_.get<bool>();
    if (IsNumber())
        return Number() != 0;
    if (IsText() && (EqualsIgnoringCase(Text(), "true") || EqualsIgnoringCase(Text(), "false")))
        return EqualsIgnoringCase(Text(), "true");
    Fail("expected true or false");
}

std::int64_t JsonReader::Integer(std::int64_t min, std::int64_t max) const {
    std::optional<std::int64_t> value;
    // A double is accepted if its shortest text parses as an integer.
    if (json_.is_number_float())
        value = ParseNumber<std::int64_t>(fmt::format("{}", json_.get<double>()));
    else if (json_.is_number_unsigned() ? json_.get<std::uint64_t>() <= INT64_MAX : json_.is_number_integer())
        value = json_.get<std::int64_t>();
    else if (IsText())
        value = ParseNumber<std::int64_t>(Text());
    if (!value || *value < min || *value > max)
        Fail(fmt::format("expected a whole number from {} to {}", min, max));
    return *value;
}

double JsonReader::Number() const {
    if (json_.is_number())
        return json_.get<double>();
    // IsNumber can only mean a long integer here. Its digits are converted to the nearest double,
    // so precision may be lost.
    if (IsText() || IsNumber())
        if (const auto value = ParseNumber<double>(Text()))
            return *value;
    Fail("expected a number");
}

// Numbers and booleans are given as their JSON text, such as "12" or "true"; null, lists and
// objects fail.
std::string JsonReader::Text() const {
    if (IsText())
        return json_.get<std::string>();
    if (!IsNumber() && !json_.is_boolean())
        Fail("expected a text");
    return DumpJson(json_);
}

std::size_t JsonReader::Size() const {
    if (!IsArray())
        Fail("expected a list");
    return json_.size();
}

JsonReader JsonReader::At(std::size_t index) const {
    if (index >= Size())
        Fail("the list is too short");
    return Child(json_[index], {}, index);
}

// An exact match wins wherever it stands: looking for "id" among "ID" and "id" finds the second.
// Only without one, and when not strict, does the first match in any case count. A member that is
// null is still found, which differs from an absent one. The result points to this reader, which
// must outlive it for Path to work.
std::optional<JsonReader> JsonReader::Find(std::string_view key) const {
    if (!IsObject())
        Fail("expected an object");
    const auto& members = json_.get_ref<const Json::object_t&>();
    for (const auto& [name, member] : members)
        if (name == key)
            return Child(member, name, 0);
    if (!options_.strict)
        for (const auto& [name, member] : members)
            if (EqualsIgnoringCase(name, key))
                return Child(member, name, 0);
    return std::nullopt;
}

JsonReader JsonReader::Require(std::string_view key) const {
    if (auto member = Find(key))
        return *member;
    Fail(fmt::format("\"{}\" is missing", key));
}

void JsonReader::ForEachMember(const std::function<void(const std::string&, const JsonReader&)>& visit) const {
    if (!IsObject())
        Fail("expected an object");
    for (const auto& [name, member] : json_.get_ref<const Json::object_t&>())
        visit(name, Child(member, name, 0));
}

// Fails on anything but an object even when not strict, since ForEachMember checks that first.
// Failing through the member puts the unknown key in the message's path.
void JsonReader::CheckKeys(const std::vector<std::string_view>& known) const {
    ForEachMember([&](const std::string& key, const JsonReader& member) {
        if (options_.strict && std::ranges::find(known, key) == known.end())
            member.Fail("unknown field");
    });
}

// Always throws, which is why callers such as Bool and Number can end on it without a return
// value. A message reads "source: items[2].name: expected a number", and an empty source or path
// is left out with its colon.
void JsonReader::Fail(std::string_view problem) const {
    std::string message;
    for (const std::string& place : {std::string(options_.source), Path()})
        if (!place.empty())
            message += place + ": ";
    throw JsonError(message.append(problem));
}

JsonReader JsonReader::Child(const Json& json, std::string_view key, std::size_t index) const {
    JsonReader child(json, options_);
    child.parent_ = this;
    child.key_ = key;
    child.index_ = index;
    return child;
}

// Builds the path from the root down by asking the parents first. The root adds nothing, so its
// member "items" has no leading dot; element 2 makes "items[2]", and its member "name" makes
// "items[2].name".
std::string JsonReader::Path() const {
    if (!parent_)
        return {};
    const std::string above = parent_->Path();
    if (parent_->IsArray())
        return fmt::format("{}[{}]", above, index_);
    return fmt::format("{}{}{}", above, above.empty() ? "" : ".", key_);
}

void JsonWriter::Bool(bool value) const {
    json_ = value;
}

void JsonWriter::Integer(std::int64_t value) const {
    json_ = value;
}

// The text must hold digits only, since a value that does not fit 64 bits is later printed
// unquoted, just as given.
void JsonWriter::Integer(std::string_view decimalDigits) const {
    const auto small = ParseNumber<std::int64_t>(decimalDigits);
    json_ = small ? Json(*small) : LongInteger(decimalDigits);
}

void JsonWriter::Number(double value) const {
    json_ = value;
}

void JsonWriter::Number(float value) const {
    // Widening through the shortest text keeps 0.1f from being written as 0.10000000149.
    json_ = ParseNumber<double>(fmt::format("{}", value)).value_or(value);
}

void JsonWriter::Text(std::string_view value) const {
    json_ = value;
}

void JsonWriter::BeginArray() const {
    json_ = Json::array();
}

void JsonWriter::BeginObject() const {
    json_ = Json::object();
}

// The new element is null until written to. Finish it before appending again, because growth may
// move the elements and leave the earlier writer pointing at the old place.
JsonWriter JsonWriter::Append() const {
    return JsonWriter(json_.emplace_back());
}

// A key that exists already gives its present place, so writing replaces the value. A new key may
// move the other members, so finish one member before asking for the next.
JsonWriter JsonWriter::Member(std::string_view key) const {
    return JsonWriter(json_[std::string(key)]);
}

} // namespace Vyperon
