// Behaviour on a scene object. Include scene_object.h to use it; docs/architecture.md gives the order of the hooks.
#pragma once

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/scene/routine.h"

#include <string_view>

namespace Vyperon {

class Collider;
class SceneObject;
struct ComponentType;

class Component : public Tracked {
public:
    // Lower runs first in the start, frame, late-frame and physics hooks. A derived type may declare its own.
    static constexpr int kOrder = 0;
    VY_FIELDS()

    Component() = default;
    Component(const Component&) = delete;

    // Not yet set inside the constructor; use OnCreated.
    SceneObject& Object() const { return *object_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return running_; }

    // Removes this component from its object. Object().Destroy() destroys the whole object.
    void RemoveAtFrameEnd();
    void RemoveNow();

    // Delayed calls, in game time. `call` is a function or a method of this component. They also run while the object
    // is inactive, and end with the component.
    template <class Call>
    void CallLater(std::string_view name, float seconds, Call call) {
        Schedule(name, seconds, -1, Bind(std::move(call)));
    }
    template <class Call>
    void CallRepeating(std::string_view name, float firstSeconds, float intervalSeconds, Call call) {
        Schedule(name, firstSeconds, intervalSeconds, Bind(std::move(call)));
    }
    // Cancels the pending calls of that name first.
    template <class Call>
    void RestartInvoke(std::string_view name, float seconds, Call call) {
        CancelCalls(name);
        CallLater(name, seconds, std::move(call));
    }
    void CancelCalls(std::string_view name);
    void CancelCalls();
    bool HasCall(std::string_view name) const;

    // Runs the routine up to its first wait. It ends with the component, or when the object is deactivated.
    void StartRoutine(Routine routine) { StartRoutine({}, std::move(routine)); }
    void StartRoutine(std::string_view name, Routine routine);
    void StopRoutines(std::string_view name);
    void StopRoutines();

    // The first time the object is active, enabled or not. Fields and references are in place.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    // Once, before this component's first frame or physics step.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisabled() {}
    // Only after OnCreated. Handles to this component still work here.
    virtual void OnDestroyed() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}

    // Runs work on this component's behalf: an error is logged with the object's name and goes no further.
    template <class Work>
    void Guarded(Work&& work) {
        try {
            work();
        } catch (const std::exception& error) {
            LogFailure(error);
        }
    }

private:
    friend class SceneObject;
    friend class Scheduler;
    friend class TreeBuilder;

    template <class Call>
    Action Bind(Call call) {
        return call;
    }
    template <class Self, class Result>
    Action Bind(Result (Self::*method)()) {
        return [self = static_cast<Self*>(this), method] { (self->*method)(); };
    }
    void Schedule(std::string_view name, float seconds, float intervalSeconds, Action call);
    void LogFailure(const std::exception& error) const;
    // Brings the hooks in line with the object's and this component's flags.
    void Refresh();
    void Finish();

    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool finishing_ = false;
    bool hasRoutines_ = false;
    std::uint8_t listedHooks_ = 0;
};

} // namespace Vyperon
