// Small values that the device remembers, in the data directory's preferences.json. Every change is stored at once.
// A damaged file is set aside, and the game starts with none.
#pragma once

#include <string>
#include <string_view>

namespace Vyperon::Preferences {

// A key that is absent or holds another type gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

} // namespace Vyperon::Preferences
