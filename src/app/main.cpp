// The game.
#include "app/developer_scenes.h"
#include "app/set_up.h"
#include "devtools/start_scene.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/settings.h"
#include "engine/device/device.h"
#include "engine/ui/ui_host.h"
#include "engine/ui/ui_probe.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

using namespace Vyperon;

namespace {

constexpr const char* kStartScene = "Scene_Start";
// Logs in, then goes to the scene that was asked for.
constexpr const char* kDeveloperStartScene = "Scene_DeveloperStart";

void Play(const std::filesystem::path& dataDirectory, const std::filesystem::path& reportFile,
          const std::string& scene) {
    // Comes first, so that whatever is made below can already read the loaded settings.
    Settings::Current() = Settings::Load(dataDirectory);
    Assets::Require("scenes", scene);

    // Declared before the engine, so the host outlives it: locals are destroyed in reverse order,
    // also when an exception leaves this function.
    UiHost host({.icon = "app_icon"});
    Engine engine({.dataDirectory = dataDirectory});
    SetUpGame(engine);
    Audio::OpenDevice();
    Engine::Service<UiReporter>().WriteTo(reportFile);
    // Kept in a variable because the pointer found below points into this list.
    const std::vector<DeveloperScene> developerScenes = DeveloperScenes();
    if (const DeveloperScene* developerScene = FindDeveloperScene(developerScenes, scene);
        developerScene && developerScene->needsLogin) {
        // The wanted scene is noted before the login scene is loaded in its place, so the request
        // is there when that scene looks for it.
        Engine::Service<StartSceneRequest>().scene = scene;
        Scenes::Load(kDeveloperStartScene);
    } else {
        Scenes::Load(scene);
    }
    host.Run(engine);
}

} // namespace

int main(int argumentCount, char** arguments) {
    std::string dataDirectory = DefaultDataDirectory();
    std::string reportFile;
    std::string scene = kStartScene;

    CLI::App commandLine("Vyperon, the snake battle game. scripts/play starts it together with its servers.");
    commandLine.set_version_flag("--version", Device::kAppVersion);
    commandLine.add_option("--data-dir", dataDirectory, "The folder of settings.json, the preferences and downloads")
        ->type_name("DIR")
        ->capture_default_str();
    commandLine.add_option("--ui-report", reportFile, "For tests: keep this file filled with what the screen shows")
        ->type_name("FILE");
    commandLine.add_option("--scene", scene, "For developers: start on this scene instead of the game's start")
        ->type_name("NAME")
        ->check([](const std::string& name) {
            // CLI11 takes an empty string as a pass and any other text as the error to show. The
            // check runs only on a name given on the command line, so the default start scene does
            // not need to be a developer scene.
            if (FindDeveloperScene(DeveloperScenes(), name))
                return std::string();
            return fmt::format("'{}' is not a developer scene; --help lists them", name);
        });
    // Passed as a function, so that the scene list for the help is built only when the help is
    // printed.
    commandLine.footer([] { return DeveloperScenesHelp(); });
    // On a bad option, and also for --help and --version, this macro prints the text and returns
    // from main, so nothing below runs.
    CLI11_PARSE(commandLine, argumentCount, arguments);

    try {
        Play(dataDirectory, reportFile, scene);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vyperon: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
