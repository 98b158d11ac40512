/*
 * Opens and closes the stage and runs the main loop. Each turn of Run steps the engine and then
 * serves Qt's events until the next frame is due, so input and drawing happen between steps. Draw
 * and SaveScreenshot sync the widgets first, to show their present state. The term and sound
 * functions are kept in LayoutServices and can be set before a stage exists.
 */
#include "engine/ui/ui_host.h"

#include "engine/scene/engine.h"
#include "engine/ui/qt/stage.h"
#include "engine/ui/qt/variants.h"
#include "engine/ui/qt/widget_item.h"

#include <QEventLoop>
#include <QTimer>

#include <csignal>

namespace Vyperon {

namespace {

using Clock = std::chrono::steady_clock;

// A type that a signal handler may write; Run looks at it once a frame.
volatile std::sig_atomic_t endRequested = 0;

// Qt delivers input and draws in here. It runs at least once, however late the frame is.
void ServeEventsUntil(Clock::time_point time) {
    QCoreApplication::processEvents();
    const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(time - Clock::now());
    if (rest.count() <= 0)
        return;
    // Waits inside an event loop rather than sleeping, so input is handled as it comes.
    QEventLoop loop;
    QTimer::singleShot(rest, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

UiHost::UiHost(const Options& options) {
    Stage::Start(options);
}

UiHost::~UiHost() {
    Stage::Stop();
}

void UiHost::Run(Engine& engine) {
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { endRequested = 1; });
    Stage::Get().FollowEngine();
    QQuickWindow& window = Stage::Get().Window();
    // Its end cuts both connections when Run returns, since their functions refer to the engine.
    const QObject connections;
    QObject::connect(&window, &QWindow::activeChanged, &connections, [&] {
        // A key let go while another window has the focus sends no release here, and would seem
        // held down.
        Input::ReleaseKeys();
        engine.NotifyFocus(window.isActive());
    });
    QObject::connect(&window, &QWindow::windowStateChanged, &connections,
                     [&engine, wasPaused = false](Qt::WindowState state) mutable {
                         const bool isPaused = state == Qt::WindowMinimized;
                         // Passes on only a change into or out of minimized, so maximizing the
                         // window sends no notice.
                         if (std::exchange(wasPaused, isPaused) != isPaused)
                             engine.NotifyPause(isPaused);
                     });

    Clock::time_point lastFrame = Clock::now();
    while (window.isVisible() && !engine.IsQuitRequested() && !endRequested) {
        const Clock::time_point now = Clock::now();
        engine.Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : 60;
        // Counted from the frame's start, so the time that the step took comes off the wait. At 60
        // frames a second a frame gets 16666 microseconds.
        ServeEventsUntil(now + std::chrono::microseconds(1'000'000 / rate));
    }
    engine.NotifyQuit();
}

void UiHost::Draw() {
    WidgetItem::SyncAll();
    QEvent request(QEvent::UpdateRequest);
    // A sent event is handled before the call returns, where a posted one would wait for the event
    // loop.
    QCoreApplication::sendEvent(&Stage::Get().Window(), &request);
}

void UiHost::Resize(glm::ivec2 size) {
    Stage::Get().Window().resize(size.x, size.y);
    QCoreApplication::processEvents();
}

glm::ivec2 UiHost::FitWindowSize(glm::ivec2 wanted, glm::ivec2 room) {
    if (wanted.x <= room.x && wanted.y <= room.y)
        return wanted;
    constexpr int kWide = 16, kHigh = 9;
    // Whole steps of 16 by 9 keep the ratio exact. Room for 1000 by 700 allows 62 steps across and
    // 77 down, so 62 are taken: 992 by 558. At least one step is left even without room.
    const int steps = std::max(1, std::min(room.x / kWide, room.y / kHigh));
    return {steps * kWide, steps * kHigh};
}

void UiHost::SaveScreenshot(const std::string& path) {
    WidgetItem::SyncAll();
    // This format has no alpha, so the picture is not see-through anywhere.
    if (!Stage::Get().Window().grabWindow().convertToFormat(QImage::Format_RGB32).save(ToQt(path), "PNG"))
        throw std::runtime_error("cannot write " + path);
}

void UiHost::SetTermLookup(std::function<std::string(const std::string&)> lookUp) {
    LayoutServices::lookUpTerm = std::move(lookUp);
    RefreshTerms();
}

std::string UiHost::Term(const std::string& key) {
    // Without a lookup the key stands for its own text.
    return LayoutServices::lookUpTerm ? LayoutServices::lookUpTerm(key) : key;
}

void UiHost::SetSoundPlayer(std::function<void(const std::string&)> play) {
    LayoutServices::soundPlayer = std::move(play);
}

void UiHost::RefreshTerms() {
    if (Stage::Exists())
        Stage::Get().RefreshTerms();
}

} // namespace Vyperon
