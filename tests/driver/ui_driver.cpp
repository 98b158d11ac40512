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

std::map<int, Vec2> fingers;

// Every touch event lists all fingers that are down.
QTest::QTouchEventSequence& Touches(int changingId) {
    static QPointingDevice* screen = QTest::createTouchDevice();
    static auto* sequence = new QTest::QTouchEventSequence(QTest::touchEvent(Window(), screen, false));
    for (const auto& [id, position] : fingers)
        if (id != changingId)
            sequence->stationary(id);
    return *sequence;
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
    return IsShown(query) && Require(query).Reachable;
}

ShownItem Require(std::string_view query) {
    const UiReport report = Look();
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
    Touches(id).press(id, InWindow(fingers[id] = screenPoint)).commit();
}

void MoveFinger(int id, Vec2 screenPoint) {
    Touches(id).move(id, InWindow(fingers[id] = screenPoint)).commit();
    // Qt holds finger moves back until the next picture.
    UiHost::Draw();
}

void LiftFinger(int id) {
    Touches(id).release(id, InWindow(fingers.at(id))).commit();
    fingers.erase(id);
}

void Type(std::string_view text) {
    for (const QChar letter : ToQt(text))
        QTest::sendKeyEvent(QTest::Click, Window(), Qt::Key_unknown, QString(letter), {});
}

void SetKey(std::string_view key, bool held) {
    QTest::keyEvent(held ? QTest::Press : QTest::Release, Window(), QKeySequence(ToQt(key))[0].key());
}

} // namespace Vyperon::Ui
