// The scenes that nothing in the game opens, which developers start with `vyperon --scene NAME`. Such a scene says what
// it is for in its file's "about" text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vyperon {

struct DeveloperScene {
    std::string name;
    std::string about;
    // Reached through the login, as it shows the account.
    bool needsLogin = false;
};

// In alphabetical order. Needs no engine.
std::vector<DeveloperScene> DeveloperScenes();
// The scene with which `--scene` starts, and whether it goes through the login.
const DeveloperScene* FindDeveloperScene(const std::vector<DeveloperScene>& scenes, std::string_view name);
// The list as --help shows it.
std::string DeveloperScenesHelp();

} // namespace Vyperon
