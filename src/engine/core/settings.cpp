/*
 * Reads the deployment's settings from a strict JSON file, checks them and writes them back. Load
 * returns a new object and leaves Current as it is, so the caller has to assign the result.
 */
#include "engine/core/settings.h"

#include "engine/core/files.h"
#include "engine/core/json.h"

#include <nlohmann/json.hpp>

namespace Vyperon {

Settings& Settings::Current() {
    static Settings settings;
    return settings;
}

std::filesystem::path Settings::PathIn(const std::filesystem::path& dataDirectory) {
    return dataDirectory / "settings.json";
}

Settings Settings::Load(const std::filesystem::path& dataDirectory) {
    const std::string path = PathIn(dataDirectory);
    const auto text = ReadFile(path);
    if (!text)
        throw SettingsError(path + " is missing; vyperon-local-servers creates it");
    Settings settings;
    try {
        ReadJsonText(*text, {.strict = true, .source = path}, [&](const JsonReader& file) {
            file.Read(settings);
            // An absent key would leave its field empty without complaint, so these are looked up
            // again in the document.
            for (const char* required : {"UserKey", "GMKey", "ConnectionKey", "AgentServerUrl"})
                if (const JsonReader value = file.Require(required); value.Text().empty())
                    value.Fail("must not be empty");
            // The fields are already filled, so the number is dropped and only the limits count: 1
            // to 3600 and 1 to 60. An absent key keeps its default.
            for (const auto& [key, most] : {std::pair("MatchSeconds", 3600), std::pair("CountDownSeconds", 60)})
                if (const auto seconds = file.Find(key))
                    seconds->Integer(1, most);
        });
    } catch (const JsonError& error) {
        throw SettingsError(error.what());
    }
    return settings;
}

void Settings::Save(const std::filesystem::path& dataDirectory) const {
    // ToJson gives text, which is parsed again only to be indented by two spaces.
    WriteFileAtomically(PathIn(dataDirectory), ParseJson(ToJson(*this)).dump(2) + "\n");
}

std::filesystem::path DefaultDataDirectory() {
    // An empty variable counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "vyperon";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/vyperon";
}

} // namespace Vyperon
