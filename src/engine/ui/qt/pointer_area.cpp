/*
 * Handles pointer input on two paths. InputReader sees the window's events first, updates the
 * Input state and lets TrackFinger work out enter and exit for every area. The events then go on
 * to Qt's items, where a PointerArea turns its own touches into down, drag, up and click. Both
 * paths end in Send, which passes the notice to the widget's item.
 */
#include "engine/ui/qt/pointer_area.h"

#include "engine/ui/qt/stage.h"
#include "engine/ui/qt/widget_item.h"

#include <QKeySequence>
#include <QWheelEvent>

namespace Vyperon {

namespace {

// The constructor adds and the destructor removes, so the plain pointers here refer to living
// areas.
std::vector<PointerArea*> areas;

void ReadFinger(int id, const QEventPoint& point) {
    const Vec2 position = ToScreenPoint(point.position());
    // The press comes first because MoveTouch ignores unknown ids, and the move comes before the
    // release because it ignores ended touches. That way the place of lifting is still recorded.
    if (point.state() == QEventPoint::Pressed)
        Input::PressTouch(id, position);
    Input::MoveTouch(id, position);
    const bool isLifted = point.state() == QEventPoint::Released;
    if (isLifted)
        Input::ReleaseTouch(id);
    PointerArea::TrackFinger(id, isLifted ? std::nullopt : std::optional(position));
}

} // namespace

PointerArea::PointerArea(Widget& widget, QQuickItem& parent) : QQuickItem(&parent), widget_(&widget) {
    // Puts the area behind the parent's other children, so those above it are offered a press
    // first.
    setZ(-1);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    FillParent(*this);
    areas.push_back(this);
}

PointerArea::~PointerArea() {
    std::erase(areas, this);
}

// No position means that the finger was lifted. A finger sliding from one area to another gives
// the first an exit and the second an enter, in the order of the list.
void PointerArea::TrackFinger(int id, std::optional<Vec2> position) {
    // A handler may add or remove areas.
    for (const QPointer<PointerArea>& area : std::vector<QPointer<PointerArea>>(areas.begin(), areas.end())) {
        // The copy holds QPointers, which turn null when a handler deletes an area during the
        // loop.
        if (!area)
            continue;
        const PointerEvent event{id, position.value_or(Input::PointerPosition())};
        if (position && area->isVisible() && area->isEnabled() && area->Covers(*position)) {
            // Enter is sent once per visit, as later moves find the id already in the set. An area
            // hidden under a resting finger gets its exit at that finger's next event.
            if (area->fingersOver_.insert(id).second)
                area->Send(&IPointerHandler::OnPointerEnter, event);
        } else if (position && area->fingersOver_.erase(id)) {
            area->Send(&IPointerHandler::OnPointerExit, event);
        } else if (area->fingersOver_.erase(id)) {
            // Posted, so that the pressed widget gets its up first.
            QMetaObject::invokeMethod(
                area, [area, event] { area->Send(&IPointerHandler::OnPointerExit, event); }, Qt::QueuedConnection);
        }
    }
}

bool PointerArea::contains(const QPointF& point) const {
    return widget_ && widget_->Contains(widget_->Item().ToLocal(point));
}

bool PointerArea::Covers(Vec2 screenPoint) const {
    // Goes from screen to scene to the area's own coordinates, then asks the widget for its shape.
    return contains(mapFromScene(FromScreenPoint(screenPoint)));
}

void PointerArea::touchEvent(QTouchEvent* event) {
    for (const QEventPoint& point : event->points()) {
        if (point.state() == QEventPoint::Pressed)
            Press(point.id(), point.scenePosition());
        else if (point.state() == QEventPoint::Updated)
            Drag(point.id(), point.scenePosition());
        else if (point.state() == QEventPoint::Released)
            Release(point.id(), true);
    }
    // A cancelled touch ends like a lost grab: the widget gets its up, but no click.
    if (event->type() == QEvent::TouchCancel)
        touchUngrabEvent();
}

void PointerArea::touchUngrabEvent() {
    // Release takes the entry out before it notifies anyone, so each round shortens the map.
    while (!pressedAt_.empty())
        Release(pressedAt_.begin()->first, false);
}

void PointerArea::Press(int id, QPointF scenePoint) {
    const Vec2 position = ToScreenPoint(scenePoint);
    // Qt repeats a press while another finger is down.
    if (pressedAt_.emplace(id, position).second)
        Send(&IPointerHandler::OnPointerDown, {id, position});
}

void PointerArea::Drag(int id, QPointF scenePoint) {
    const Vec2 position = ToScreenPoint(scenePoint);
    // The stored position moves along with each drag, so Delta is the step since the last event. A
    // press at x 10 followed by moves to 15 and 18 gives 5 and then 3.
    if (const auto finger = pressedAt_.find(id); finger != pressedAt_.end())
        Send(&IPointerHandler::OnDrag, {id, position, position - std::exchange(finger->second, position)});
}

void PointerArea::Release(int id, bool mayClick) {
    // Taking the entry out first makes a second release of the same finger do nothing.
    const auto finger = pressedAt_.extract(id);
    if (!finger)
        return;
    // Tested before the up is sent, because its handler may move or hide the widget. The place is
    // the last one that Press or Drag stored.
    const bool isClick = mayClick && Covers(finger.mapped());
    Send(&IPointerHandler::OnPointerUp, {id, finger.mapped()});
    if (isClick)
        Send(&IPointerHandler::OnPointerClick, {id, finger.mapped()});
}

void PointerArea::Send(void (IPointerHandler::*notice)(const PointerEvent&), const PointerEvent& event) {
    // The widget can go before its area does; the notice is then dropped.
    if (widget_)
        widget_->Item().SendPointerEvent(notice, event);
}

bool InputReader::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        // For a move, button() is empty and buttons() tells what is held. For a release, buttons()
        // no longer includes the button that went up, so button() is needed.
        const auto buttons = event->type() == QEvent::MouseMove ? mouse.buttons() : mouse.button();
        // Qt may make mouse events from touches. The touch cases below already read those fingers,
        // and this keeps them from counting twice.
        if (mouse.deviceType() == QInputDevice::DeviceType::TouchScreen)
            break;
        if (buttons & Qt::LeftButton)
            ReadFinger(0, mouse.points().front());
        else if (event->type() == QEvent::MouseMove && mouse.buttons() == Qt::NoButton)
            Input::HoverPointer(ToScreenPoint(mouse.points().front().position()));
        break;
    }
    case QEvent::Wheel: {
        // Qt reports the angle in eighths of a degree, and a usual wheel step is 15 degrees. An
        // angle of -240 gives -2 steps, and a finer device's 30 gives 0.25.
        constexpr float kEighthsOfADegreeEachStep = 120;
        Input::Scroll(static_cast<float>(static_cast<const QWheelEvent&>(*event).angleDelta().y()) /
                      kEighthsOfADegreeEachStep);
        break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        for (const QEventPoint& point : static_cast<QTouchEvent*>(event)->points())
            ReadFinger(point.id(), point);
        break;
    case QEvent::TouchCancel:
        // ReleaseTouch marks the touch and leaves it in the list, so the loop stays valid.
        for (const Touch& touch : Input::Touches()) {
            Input::ReleaseTouch(touch.Id);
            PointerArea::TrackFinger(touch.Id, std::nullopt);
        }
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const QQuickItem* focus = window_.activeFocusItem();
        const bool isTyping = focus && focus->flags() & QQuickItem::ItemAcceptsInputMethod;
        const bool isPress = event->type() == QEvent::KeyPress;
        // Releases pass even while typing; otherwise a key held when a text field takes focus
        // would stay held. SetKey ignores the release of a key it never saw go down.
        if (!key.isAutoRepeat() && !(isPress && isTyping))
            Input::SetKey(QKeySequence(key.key()).toString().toStdString(), isPress);
        break;
    }
    default:
        break;
    }
    // False lets the event go on to the items, which the areas depend on.
    return false;
}

} // namespace Vyperon
