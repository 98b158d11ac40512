// Work that is spread over frames, written as a coroutine and started with Component::StartRoutine:
//
//     Routine Blink(int times) {
//         for (int i = 0; i < times; ++i)
//             co_await WaitSeconds(0.5f);
//         co_await FadeOut(); // another routine
//     }
//
// Take parameters by value, and never write a routine as a capturing lambda: both would dangle after the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace Vyperon {

// What a routine waits for. It waits at least until the next time that its point of the frame comes round.
struct Wait {
    enum class Point { Frame, PhysicsStep, EndOfFrame };

    explicit Wait(Point point = Point::Frame, std::function<bool()> isOver = {})
        : point(point), isOver(std::move(isOver)) {}

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        routine.promise().wait = std::move(*this);
    }
    void await_resume() const noexcept {}

    Point point;
    std::function<bool()> isOver;
};

Wait NextFrame();
Wait NextPhysicsStep();
Wait EndOfFrame();
Wait WaitSeconds(double gameSeconds);
Wait WaitRealSeconds(double seconds);
Wait WaitUntil(std::function<bool()> condition);

class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Wait wait;
        Routine* inner = nullptr;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    ~Routine() {
        if (coroutine_)
            coroutine_.destroy();
    }

    // Runs up to the next wait. Errors are kept until await_resume.
    void Resume();
    bool IsDone() const { return coroutine_.done(); }
    const Wait& CurrentWait() const;

    bool await_ready() {
        Resume();
        return IsDone();
    }
    void await_suspend(std::coroutine_handle<promise_type> outer) { outer.promise().inner = this; }
    void await_resume() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

} // namespace Vyperon
