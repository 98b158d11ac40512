// The engine's lists of pending work: hooks, delayed calls, routines and deferred destruction. Internal to the scene.
#pragma once

#include "engine/scene/component_type.h"

#include <list>
#include <optional>

namespace Vyperon {

// Sums of frame times fall a hair short of round numbers.
inline bool HasCome(double dueSeconds, double nowSeconds) {
    return dueSeconds <= nowSeconds + 1e-6;
}

class Scheduler {
public:
    static Scheduler& Current();

    void Enlist(Component& component);
    void RunStarts();
    void RunHook(ComponentType::Hook hook);

    void AddCall(Component& owner, std::string_view name, float seconds, float intervalSeconds, Action action);
    void CancelCalls(const Component& owner, std::optional<std::string_view> name);
    bool HasCall(const Component& owner, std::string_view name) const;
    void RunDueCalls();

    void StartRoutine(Component& owner, std::string_view name, Routine routine);
    void StopRoutines(const Component& owner, std::optional<std::string_view> name);
    void ResumeRoutines(Wait::Point point);

    void AtFrameEnd(const Tracked* owner, Action action);
    // Keeps something that was destroyed in memory until FreeDestroyed.
    void Bury(std::unique_ptr<Tracked> destroyed) { destroyed_.push_back(std::move(destroyed)); }
    void RunFrameEnd();
    void FreeDestroyed();

private:
    struct Listed {
        Handle<Component> component;
        int order;
    };
    // Components join `waiting` and move to `running` between passes, so a pass never sees its list change.
    struct HookList {
        std::vector<Listed> running, waiting;
        void Admit();
    };
    struct Call {
        Handle<Component> owner;
        std::string name;
        float intervalSeconds;
        std::uint64_t serial;
        Action action;
    };
    struct RunningRoutine {
        Handle<Component> owner;
        std::string name;
        Routine routine;
        long resumedInFrame = 0;
    };

    HookList& ListOf(ComponentType::Hook hook);
    void Resume(RunningRoutine& running);

    std::array<HookList, 4> hooks_;
    // By due time; equal times stay in the order of scheduling.
    std::multimap<double, Call> calls_;
    std::uint64_t nextCallSerial_ = 0;
    std::list<RunningRoutine> routines_;
    std::vector<std::pair<LifeToken, Action>> frameEnd_;
    std::vector<std::unique_ptr<Tracked>> destroyed_;
};

} // namespace Vyperon
