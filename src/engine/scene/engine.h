// The running world: its objects, its clock and its services. One exists at a time, made by main or by a test.
#pragma once

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"

#include <filesystem>

namespace Vyperon {

class ComponentRegistry;

// A part of the engine with state of its own, such as physics or tweens. It is made at first use and ends with the
// engine, after all scene objects.
class EngineService : public Tracked {
public:
    // First in a frame: input and finished background work.
    virtual void OnFrameBegin() {}
    // After the components' OnPhysicsStep.
    virtual void OnPhysicsStep() {}
    // After OnFrame, delayed calls and routines; before OnLateFrame.
    virtual void OnAnimate() {}
    // Last, when the frame's destructions are done.
    virtual void OnFrameEnd() {}
};

class Engine {
public:
    struct Options {
        // Settings, preferences and caches live here.
        std::filesystem::path dataDirectory;
    };

    explicit Engine(Options options = {});
    Engine(const Engine&) = delete;
    ~Engine();

    // Throws std::logic_error when there is none.
    static Engine& Current();
    static bool Exists();

    template <class T>
    static T& Service() {
        static Handle<T> service;
        if (!service)
            service = static_cast<T*>(Current().AddService(std::make_unique<T>()));
        return *service;
    }

    // Runs one frame that took this much real time. A long frame advances game time by a third of a second at most.
    void Step(double realSeconds);
    // Steps equal frames until the time has passed.
    void Run(double realSeconds, double frameSeconds = 0.02);

    ComponentRegistry& Components();
    const std::filesystem::path& DataDirectory() const;

    // The host passes on what the platform reports.
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool isPaused);
    // Sends OnQuit, once. The host calls it before it destroys the engine.
    void NotifyQuit();
    // Asks the host to end the program after this frame.
    void RequestQuit();
    bool IsQuitRequested() const;

    struct State;

private:
    EngineService* AddService(std::unique_ptr<EngineService> service);
    void RunServices(void (EngineService::*phase)());
    void RunPhysicsSteps();
    void NotifyAll(const std::function<void(Component&)>& call);

    std::unique_ptr<State> state_;
};

} // namespace Vyperon
