// The Qt Quick item behind a widget, kept in step with the widget's scene object.
//
// An item of the widget's own is placed from the anchors. A marked item keeps the place that its layout gives it, and
// whatever the code moves it by is laid over that, so no binding is ever broken. Either way the object's local position
// follows when that home moves.
#pragma once

#include "engine/ui/widget.h"

#include <QPointer>
#include <QQuickItem>

namespace Vyperon {

// Keeps the item as large as its present parent.
void FillParent(QQuickItem& item);

class SignalRelay : public QObject {
    Q_OBJECT

public:
    SignalRelay(Action action, QObject* parent) : QObject(parent), action_(std::move(action)) {}

public Q_SLOTS:
    void relay() { action_(); }

private:
    Action action_;
};

class WidgetItem final : public QObject {
public:
    // `content`, when given, lies in the frame and fills it.
    static std::unique_ptr<WidgetItem> Owning(Widget& widget, std::unique_ptr<QQuickItem> frame,
                                              std::unique_ptr<QQuickItem> content = {});
    static std::unique_ptr<WidgetItem> ForMarked(Widget& widget, QQuickItem& marked);
    ~WidgetItem() override;

    // The widget whose frame this is, if any.
    static Widget* WidgetOf(const QQuickItem& item);
    static void SyncAll();
    void Sync();
    void SyncVisibility();

    // The frame is placed, hidden and faded; the content has the properties. Both throw once a marked item is gone.
    QQuickItem& Frame() const;
    QQuickItem& Content() const { return content_ ? *content_ : Frame(); }

    Vec2 Size();
    void SetSize(Vec2 size);
    // In the parent's units, around its pivot.
    Vec2 AnchorPoint();
    // Between the frame's own coordinates and units around the pivot.
    Vec2 ToLocal(QPointF point) const;
    QPointF FromLocal(Vec2 point) const;

    bool Connect(const char* signal, Action action);
    void ListenToPointers();
    void SendPointerEvent(void (IPointerHandler::*notice)(const PointerEvent&), const PointerEvent& event);

private:
    class Placement;

    WidgetItem(Widget& widget, QQuickItem& frame, bool followsLayout);
    void FindParent();
    void OrderMarkedChildren();
    qreal DrawingOrder() const;
    Vec2 ParentSize();
    Vec2 Home();

    Widget& widget_;
    const Canvas* canvas_;
    QPointer<QQuickItem> frame_;
    std::unique_ptr<QQuickItem> ownedFrame_;
    std::unique_ptr<QQuickItem> content_;
    Placement* placement_ = nullptr;
    Handle<Widget> parent_;
    std::optional<std::uint64_t> treeVersion_;
    Vec2 home_{0};
    bool followsLayout_;
    bool hadParent_ = false;
    bool shown_ = true;
};

} // namespace Vyperon
