/*
 * Queues missions by time point and polls each queue when its pass runs. Finished missions are
 * invoked and dropped, while the others return to the queue. One instance holds the queues and
 * survives scene loads.
 */
#include "foundation/util/main_thread_task_awaiter.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace Vyperon {

void TaskMission::Invoke() const {
    Log::Guarded("A task's callback", Callback);
}

MainThreadTaskAwaiter& MainThreadTaskAwaiter::instance() {
    static Handle<MainThreadTaskAwaiter> recorded;
    // The search runs only while no instance is recorded, so one placed in a scene is preferred to
    // a new one.
    if (!recorded) {
        recorded = Scenes::FindOfType<MainThreadTaskAwaiter>();
        if (!recorded)
            recorded = &SceneObject::Create("MainThreadTaskAwaiter").Add<MainThreadTaskAwaiter>();
        // At once, or a scene load before the first frame would drop the first missions.
        recorded->Object().KeepAcrossScenes();
    }
    return *recorded;
}

void MainThreadTaskAwaiter::OnStart() {
    if (&instance() != this)
        Object().Destroy();
}

void MainThreadTaskAwaiter::Add(TaskMission mission, EInvokeTimePoint timePoint) {
    // The range check relies on PhysicsStep being the first enumerator and LateFrame the last.
    if (timePoint < EInvokeTimePoint::PhysicsStep || timePoint > EInvokeTimePoint::LateFrame) {
        Log::Warning("The time point {} is unknown; the default point is used.", static_cast<int>(timePoint));
        timePoint = EInvokeTimePoint::Frame;
    }
    missions_[timePoint].push_back(std::move(mission));
}

void MainThreadTaskAwaiter::RunPass(EInvokeTimePoint timePoint) {
    // Missions that the callbacks add wait for the next pass.
    for (TaskMission& mission : std::exchange(missions_[timePoint], {})) {
        // An unfinished mission goes behind those that earlier callbacks of this pass have added.
        if (mission.IsCompleted())
            mission.Invoke();
        else
            missions_[timePoint].push_back(std::move(mission));
    }
}

} // namespace Vyperon
