/*
 * Turns a query for an item into Qt mouse, touch and key events on the stage's window. A lookup
 * draws a picture first and takes its report from that, and the item's middle then goes through
 * screen points back to window pixels. Finger positions are kept for each engine between calls.
 * Settle, Click and ClickAt step the engine; the other calls leave their events for the caller's
 * next step.
 */
#include "tests/driver/ui_driver.h"

#include "engine/ui/qt/stage.h"
#include "engine/ui/qt/variants.h"

#include <QKeySequence>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QtTest/qtesttouch.h>

namespace Vyperon::Ui {

namespace {

constexpr double kFrameSeconds = 0.02;
constexpr double kSettleSeconds = 0.3;

QWindow* Window() {
    return &Stage::Get().Window();
}

QPoint InWindow(Vec2 screenPoint) {
    return FromScreenPoint(screenPoint).toPoint();
}

// One for each engine, because the window may end with it.
struct TouchScreen final : EngineService {
    QPointingDevice* device = QTest::createTouchDevice();
    std::map<int, Vec2> fingers;

    // The window owns the device and deletes it, so nothing here does.
    TouchScreen() { device->setParent(Window()); }
};

std::map<int, Vec2>& Fingers() {
    return Engine::Service<TouchScreen>().fingers;
}

// Every touch event lists all fingers that are down.
void SendTouch(int id,
               QTest::QTouchEventSequence& (QTest::QTouchEventSequence::*change)(int, const QPoint&, QWindow*)) {
    // Automatic sending is off, so the event goes out with the commit. For the other fingers, the
    // move records the position and stationary then replaces the state. A finger that isn't down
    // makes at() throw.
    auto event = QTest::touchEvent(Window(), Engine::Service<TouchScreen>().device, false);
    for (const auto& [other, position] : Fingers())
        if (other != id)
            event.move(other, InWindow(position)).stationary(other);
    (event.*change)(id, InWindow(Fingers().at(id)), nullptr).commit();
}

} // namespace

void Settle() {
    Engine::Current().Run(kSettleSeconds, kFrameSeconds);
    UiHost::Draw();
}

UiReport Look() {
    UiHost::Draw();
    return UiReport::Take();
}

bool IsShown(std::string_view query) {
    return Look().Find(query);
}

bool IsReachable(std::string_view query) {
    // IsShown comes first because Require throws, and an absent item has to give false.
    return IsShown(query) && Require(query).Reachable;
}

ShownItem Require(std::string_view query) {
    const UiReport report = Look();
    // Copied out, because the pointer leads into a report that ends with this call.
    if (const ShownItem* item = report.Find(query))
        return *item;
    throw std::runtime_error(std::string(query) + " is not shown. " + report.Describe());
}

std::string TextOf(std::string_view query) {
    return Require(query).Text;
}

Vec2 PlaceOf(std::string_view query) {
    const ShownItem item = Require(query);
    return ToScreenPoint(QPoint(item.X, item.Y));
}

void Click(std::string_view query) {
    const ShownItem item = Require(query);
    if (!item.Reachable)
        throw std::runtime_error(std::string(query) + " cannot be pressed. " + Look().Describe());
    ClickAt(ToScreenPoint(QPoint(item.X, item.Y)));
}

void ClickAt(Vec2 screenPoint) {
    Press(screenPoint);
    Release(screenPoint);
    Engine::Current().Step(kFrameSeconds);
}

void Press(Vec2 screenPoint) {
    QTest::mousePress(Window(), Qt::LeftButton, {}, InWindow(screenPoint));
}

void MoveTo(Vec2 screenPoint) {
    QTest::mouseMove(Window(), InWindow(screenPoint));
}

void Release(Vec2 screenPoint) {
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, InWindow(screenPoint));
}

void PressFinger(int id, Vec2 screenPoint) {
    Fingers()[id] = screenPoint;
    SendTouch(id, &QTest::QTouchEventSequence::press);
}

void MoveFinger(int id, Vec2 screenPoint) {
    Fingers()[id] = screenPoint;
    SendTouch(id, &QTest::QTouchEventSequence::move);
    // Qt holds finger moves back until the next picture.
    UiHost::Draw();
}

void LiftFinger(int id) {
    // Sent before the erase, as SendTouch reads the finger's last position from the map.
    SendTouch(id, &QTest::QTouchEventSequence::release);
    Fingers().erase(id);
}

// The character travels as the event's text with no key code, so this suits text fields but not
// actions bound to a key.
void Type(std::string_view text) {
    for (const QChar letter : ToQt(text))
        QTest::sendKeyEvent(QTest::Click, Window(), Qt::Key_unknown, QString(letter), {});
}

// Takes the key of the first combination and drops any modifier in the name.
void SetKey(std::string_view key, bool held) {
    QTest::keyEvent(held ? QTest::Press : QTest::Release, Window(), QKeySequence(ToQt(key))[0].key());
}

} // namespace Vyperon::Ui
