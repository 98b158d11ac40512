// The scenes that nothing in the game opens, which developers start with `vyperon --scene NAME`. Such a scene says what
// it is for in its file's "about" text.
#pragma once

#include <string>
#include <vector>

namespace Vyperon {

struct DeveloperScene {
    std::string name;
    std::string about;
};

// In alphabetical order. Needs no engine.
std::vector<DeveloperScene> DeveloperScenes();
// The list as --help shows it.
std::string DeveloperScenesHelp();

} // namespace Vyperon
