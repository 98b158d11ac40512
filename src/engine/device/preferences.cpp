/*
 * Keeps named values in one JSON object in memory and mirrors it to disk. The store reads the file
 * once, in its constructor; the getters then look only in memory and check the value's type.
 * Setters and deletions hand a small change to one edit routine, which rewrites the whole file
 * when the content has changed.
 */
#include "engine/device/preferences.h"

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

#include <nlohmann/json.hpp>

namespace Vyperon::Preferences {
namespace {

// Without a data directory the values last for the run only.
class Store final : public EngineService {
public:
    Store() {
        if (Engine::Current().DataDirectory().empty())
            return;
        path_ = Engine::Current().DataDirectory() / "preferences.json";
        const auto text = ReadFile(path_);
        if (!text)
            return;
        // With exceptions turned off, malformed text parses to a discarded value. That is no
        // object, so it lands in the else branch, as does well-formed JSON of another kind, such
        // as a list.
        if (Json stored = Json::parse(*text, nullptr, false); stored.is_object()) {
            values_ = std::move(stored);
        } else {
            // Moving the file away keeps the next edit from overwriting it. The error code stops a
            // failed rename from throwing out of the constructor.
            std::error_code ignored;
            std::filesystem::rename(path_, path_.string() + ".damaged", ignored);
            Log::Warning("{} was damaged and has been set aside", path_.string());
        }
    }

    const Json& Get(std::string_view key) const {
        // A shared null lets a missing key be returned by reference too. A reference to a present
        // key points into the stored object, so use it before the next edit.
        static const Json absent;
        const auto found = values_.find(std::string(key));
        return found == values_.end() ? absent : *found;
    }

    template <class Change>
    void Edit(Change change) {
        // Comparing the text before and after spares the disk when a value is set to what it
        // already was.
        const std::string before = DumpJson(values_);
        change(values_);
        if (const std::string after = DumpJson(values_); after != before && !path_.empty())
            Log::Guarded("Preferences", [&] { WriteFileAtomically(path_, after); });
    }

private:
    std::filesystem::path path_;
    Json values_ = Json::object();
};

Store& TheStore() {
    return Engine::Service<Store>();
}

template <class T>
void Set(std::string_view key, T value) {
    TheStore().Edit([&](Json& values) { JsonWriter(values).Member(key).Write(value); });
}

} // namespace

int GetInt(std::string_view key, int fallback) {
    const Json& value = TheStore().Get(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json& value = TheStore().Get(key);
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json& value = TheStore().Get(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

bool Has(std::string_view key) {
    // A key whose stored value is null counts as absent.
    return !TheStore().Get(key).is_null();
}

void Delete(std::string_view key) {
    TheStore().Edit([&](Json& values) { values.erase(std::string(key)); });
}

void DeleteAll() {
    TheStore().Edit([](Json& values) { values.clear(); });
}

} // namespace Vyperon::Preferences
