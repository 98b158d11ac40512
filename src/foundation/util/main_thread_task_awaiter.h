// Hands the result of work on another thread back to the main thread, at a chosen point of the frame.
#pragma once

#include "engine/scene/scene_object.h"

#include <future>

namespace Vyperon {

enum class EInvokeTimePoint { PhysicsStep, Frame, LateFrame };

// A callback that waits for its task. The main thread polls the task, so the worker touches nothing of the scene's.
struct TaskMission {
    std::function<bool()> IsCompleted;
    Action Callback;

    template <class T>
    static TaskMission CreateMission(std::shared_future<T> task, std::function<void(std::shared_future<T>)> callback) {
        return {[task] { return task.wait_for(std::chrono::seconds(0)) != std::future_status::timeout; },
                [task, callback = std::move(callback)] { callback(task); }};
    }

    // An error is logged and goes no further.
    void Invoke() const;
};

// One for the whole run.
class MainThreadTaskAwaiter final : public Component {
public:
    // Found in the scene, or made, at first use.
    static MainThreadTaskAwaiter& instance();

    // Call on the main thread. The callback runs once, in the first pass of its point after the task has ended in any
    // way; it reads the result or the failure from the task.
    template <class T>
    static void DelegateTask(std::shared_future<T> task,
                             std::type_identity_t<std::function<void(std::shared_future<T>)>> callback,
                             EInvokeTimePoint timePoint = EInvokeTimePoint::Frame) {
        if (!task.valid())
            throw std::invalid_argument("Task cannot be null.");
        if (!callback)
            throw std::invalid_argument("Callback cannot be null.");
        instance().Add(TaskMission::CreateMission(std::move(task), std::move(callback)), timePoint);
    }

    void OnStart() override;
    void OnPhysicsStep() override { RunPass(EInvokeTimePoint::PhysicsStep); }
    void OnFrame() override { RunPass(EInvokeTimePoint::Frame); }
    void OnLateFrame() override { RunPass(EInvokeTimePoint::LateFrame); }

private:
    void Add(TaskMission mission, EInvokeTimePoint timePoint);
    void RunPass(EInvokeTimePoint timePoint);

    std::map<EInvokeTimePoint, std::vector<TaskMission>> missions_;
};

} // namespace Vyperon
