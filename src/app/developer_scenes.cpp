/*
 * Builds the list of developer scenes from the scene files: a non-empty "about" text is what puts
 * a scene in it. Nothing is cached, so each call of DeveloperScenes reads the files again, and the
 * help text is made from such a fresh list.
 */
#include "app/developer_scenes.h"

#include "engine/assets/assets.h"
#include "engine/core/json.h"

#include <fmt/core.h>

namespace Vyperon {

std::vector<DeveloperScene> DeveloperScenes() {
    std::vector<DeveloperScene> scenes;
    for (const std::string& name : Assets::Names("scenes")) {
        DeveloperScene scene{.name = name};
        ReadJsonText(Assets::Read("scenes", name), {.source = name}, [&](const JsonReader& file) {
            if (const auto text = file.Find("about"))
                scene.about = text->Text();
            if (const auto login = file.Find("login"))
                scene.needsLogin = login->Bool();
        });
        if (!scene.about.empty())
            scenes.push_back(std::move(scene));
    }
    return scenes;
}

// The result points into the caller's vector and is good only while that vector lives unchanged.
// It is null when no name matches exactly.
const DeveloperScene* FindDeveloperScene(const std::vector<DeveloperScene>& scenes, std::string_view name) {
    const auto found = std::ranges::find(scenes, name, &DeveloperScene::name);
    return found == scenes.end() ? nullptr : &*found;
}

std::string DeveloperScenesHelp() {
    std::string help = "Scenes for --scene:\n";
    for (const DeveloperScene& scene : DeveloperScenes())
        help += fmt::format("  {:<28} {}\n", scene.name, scene.about);
    return help;
}

} // namespace Vyperon
