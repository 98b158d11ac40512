// Brings the window's mouse, touch and key events to the game.
#pragma once

#include "engine/ui/widget.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Vyperon {

// Covers a widget that has pointer handlers, below the widget's own children.
class PointerArea final : public QQuickItem {
public:
    PointerArea(Widget& widget, QQuickItem& parent);
    ~PointerArea() override;

    // Sends enter and exit to the areas concerned. A lifted finger has no position.
    static void TrackFinger(int id, std::optional<Vec2> position);

    bool contains(const QPointF& point) const override;

protected:
    void mousePressEvent(QMouseEvent* event) override { Press(0, event->scenePosition()); }
    void mouseMoveEvent(QMouseEvent* event) override { Drag(0, event->scenePosition()); }
    void mouseReleaseEvent(QMouseEvent*) override { Release(0, true); }
    void mouseUngrabEvent() override { Release(0, false); }
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;

private:
    void Press(int id, QPointF scenePoint);
    void Drag(int id, QPointF scenePoint);
    void Release(int id, bool mayClick);
    bool Covers(Vec2 screenPoint) const;
    void Send(void (IPointerHandler::*notice)(const PointerEvent&), const PointerEvent& event);

    Handle<Widget> widget_;
    std::map<int, Vec2> pressedAt_;
    std::set<int> fingersOver_;
};

// Watches the window and fills Input. It swallows nothing.
class InputReader final : public QObject {
public:
    explicit InputReader(QQuickWindow& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQuickWindow& window_;
};

} // namespace Vyperon
