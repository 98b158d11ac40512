// The program's window and main loop. Make the host before the engine. Where none is made, as in most tests, the
// first widget brings up an unseen one, and Engine::Step alone keeps the layouts going.
#pragma once

#include "engine/math/math.h"

#include <functional>
#include <string>

namespace Vyperon {

class Engine;

class UiHost {
public:
    struct Options {
        std::string title = "Vyperon";
        // The sprite that stands for the window.
        std::string icon;
        // Kept where it fits the screen's free area; else the window opens at the largest 16:9 size that does.
        glm::ivec2 size{1280, 720};
        // Needs no display and draws no 3D picture.
        bool headless = false;
        // Off for windows that share a display: one that loses the focus also loses the press that is under way.
        bool takesFocus = true;
    };

    // Throws std::runtime_error, with a line for the player, without a display or without OpenGL.
    explicit UiHost(const Options& options);
    UiHost(const UiHost&) = delete;
    ~UiHost();

    // Steps and draws at the target frame rate until the game quits, the window is closed or the process is told to
    // end. Sends the engine its focus, pause and quit notices.
    void Run(Engine& engine);
    // Brings every layout up to date and draws one frame now.
    static void Draw();
    static void Resize(glm::ivec2 size);
    // Writes what is on screen as a PNG. Throws std::runtime_error.
    static void SaveScreenshot(const std::string& path);

    // The size that `wanted` gets on a screen whose free area is `room`: itself where it fits, else the largest
    // 16:9 size that fits.
    static glm::ivec2 FitWindowSize(glm::ivec2 wanted, glm::ivec2 room);

    // What `term("Key")` and `playSound("name")` do in a layout.
    static void SetTermLookup(std::function<std::string(const std::string& key)> lookUp);
    // The text of a term in the language of the moment, as a layout's `term` gives it.
    static std::string Term(const std::string& key);
    static void SetSoundPlayer(std::function<void(const std::string& name)> play);
    // Looks every shown term up again.
    static void RefreshTerms();
};

} // namespace Vyperon
