#include "app/developer_scenes.h"

#include "engine/assets/assets.h"
#include "engine/core/json.h"

#include <fmt/core.h>

namespace Vyperon {

std::vector<DeveloperScene> DeveloperScenes() {
    std::vector<DeveloperScene> scenes;
    for (const std::string& name : Assets::Names("scenes")) {
        std::string about;
        ReadJsonText(Assets::Read("scenes", name), {.source = name}, [&](const JsonReader& file) {
            if (const auto text = file.Find("about"))
                about = text->Text();
        });
        if (!about.empty())
            scenes.push_back({name, std::move(about)});
    }
    return scenes;
}

std::string DeveloperScenesHelp() {
    std::string help = "Scenes for --scene:\n";
    for (const DeveloperScene& scene : DeveloperScenes())
        help += fmt::format("  {:<28} {}\n", scene.name, scene.about);
    return help;
}

} // namespace Vyperon
