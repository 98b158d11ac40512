/*
 * Keeps a Qt Quick item, the frame, in step with a widget and its scene object. Sync finds the
 * parent, then sets visibility, size and place in that order, because finding the parent can turn
 * a marked item into one placed from anchors. Scene positions count from pivots with y up, while
 * Qt counts from the top left with y down, and FromLocal and ToLocal convert between the two. The
 * list of all items lets SyncAll reach them and WidgetOf search them.
 */
#include "engine/ui/qt/widget_item.h"

#include "engine/ui/qt/pointer_area.h"
#include "engine/ui/qt/stage.h"
#include "engine/ui/qt/variants.h"

#include <QMatrix4x4>

namespace Vyperon {

namespace {

// In the order of creation, which mostly puts parents first.
std::vector<WidgetItem*> allItems;

Vec2 SizeOf(const QQuickItem& item) {
    return {item.width(), item.height()};
}

} // namespace

// The item must already have a parent, and that one stays the one followed. The item is also the
// context of both connections, so they end with it.
void FillParent(QQuickItem& item) {
    QQuickItem* parent = item.parentItem();
    const auto fit = [&item, parent] { item.setSize(parent->size()); };
    QObject::connect(parent, &QQuickItem::widthChanged, &item, fit);
    QObject::connect(parent, &QQuickItem::heightChanged, &item, fit);
    fit();
}

class WidgetItem::Placement final : public QQuickTransform {
public:
    // The frame becomes this transform's QObject parent and deletes it, which is why WidgetItem
    // holds a plain pointer.
    explicit Placement(QQuickItem& item) : QQuickTransform(&item) { appendToItem(&item); }

    void Set(const QMatrix4x4& matrix) {
        // An unchanged matrix asks for no update, as Sync sets one each time it gets this far.
        if (std::exchange(matrix_, matrix) != matrix)
            update();
    }
    void applyTo(QMatrix4x4* matrix) const override { *matrix *= matrix_; }

private:
    QMatrix4x4 matrix_;
};

WidgetItem::WidgetItem(Widget& widget, QQuickItem& frame, bool followsLayout)
    : widget_(widget), canvas_(dynamic_cast<Canvas*>(&widget)), frame_(&frame), placement_(new Placement(frame)),
      followsLayout_(followsLayout) {
    Stage::Get().FollowEngine();
    // Without this the QML engine's garbage collector might delete an item that C++ still uses.
    QQmlEngine::setObjectOwnership(&frame, QQmlEngine::CppOwnership);
    if (frame.objectName().isEmpty())
        frame.setObjectName(ToQt(widget.Object().Name()));
    allItems.push_back(this);
}

std::unique_ptr<WidgetItem> WidgetItem::Owning(Widget& widget, std::unique_ptr<QQuickItem> frame,
                                               std::unique_ptr<QQuickItem> content) {
    std::unique_ptr<WidgetItem> item(new WidgetItem(widget, *frame, false));
    // A frame with a size of its own keeps it: at 200 by 50 with an implicit 120 by 30, SizeDelta
    // becomes 200 by 50. Otherwise Size falls back on the implicit size.
    if (!content && !widget.SizeDelta && frame->size() != QSizeF(frame->implicitWidth(), frame->implicitHeight()))
        widget.SizeDelta = SizeOf(*frame);
    item->ownedFrame_ = std::move(frame);
    item->content_ = std::move(content);
    if (item->content_)
        QQmlEngine::setObjectOwnership(item->content_.get(), QQmlEngine::CppOwnership);
    return item;
}

std::unique_ptr<WidgetItem> WidgetItem::ForMarked(Widget& widget, QQuickItem& marked) {
    std::unique_ptr<WidgetItem> item(new WidgetItem(widget, marked, true));
    // When the layout drops the item, its scene object goes too. The WidgetItem is the
    // connection's context, so nothing is called if it dies first.
    QObject::connect(&marked, &QObject::destroyed, item.get(), [&widget] {
        if (widget.IsAlive())
            widget.Object().Destroy();
    });
    return item;
}

WidgetItem::~WidgetItem() {
    std::erase(allItems, this);
    // The relays go before the frame and content do, so no signal sent during their destruction
    // can run an action. Left to QObject's destructor, they would outlive both members.
    qDeleteAll(findChildren<SignalRelay*>());
    if (frame_ && !ownedFrame_)
        frame_->setVisible(false);
}

Widget* WidgetItem::WidgetOf(const QQuickItem& item) {
    const auto found = std::ranges::find_if(allItems, [&](const WidgetItem* each) { return each->frame_ == &item; });
    return found == allItems.end() || !(*found)->widget_.IsAlive() ? nullptr : &(*found)->widget_;
}

QQuickItem& WidgetItem::Frame() const {
    if (!frame_)
        throw EmptyHandleError();
    return *frame_;
}

void WidgetItem::SyncAll() {
    // By index, because a change of size can make a layout create widgets.
    for (std::size_t i = 0; i < allItems.size(); ++i)
        allItems[i]->Sync();
}

void WidgetItem::Sync() {
    if (!frame_ || !widget_.IsAlive())
        return;
    SceneObject& object = widget_.Object();
    FindParent();
    SyncVisibility();
    if (!followsLayout_) {
        const Vec2 size = Size();
        frame_->setSize({size.x, size.y});
        if (content_)
            content_->setSize({size.x, size.y});
    }
    if (canvas_)
        frame_->setZ(canvas_->SortingOrder);
    // A canvas gets no further, since FindParent returns before it sets a parent for one.
    if (!parent_)
        return;

    // Moves the object along with its home and keeps its offset. If the home goes from 10 to 30
    // and the object stood at 15, it now stands at 35. As home_ starts at zero, the first pass
    // adds the whole home to the position set until then.
    if (const Vec2 home = Home(); home != home_)
        object.SetLocalPosition(object.LocalPosition() + Vec3(home - std::exchange(home_, home), 0));
    const Vec2 position = object.LocalPosition();
    const QPointF pivot = FromLocal({});
    QMatrix4x4 matrix;
    if (followsLayout_) {
        // Only the distance from home is laid over the layout's place, so an object at home gets
        // no shift.
        matrix.translate(position.x - home_.x, home_.y - position.y);
    } else {
        // The pivot's place from the parent's bottom left. In a parent of 800 by 600 with its
        // pivot in the middle, position (100, 50) gives (500, 350), which is (500, 250) from the
        // top.
        const Vec2 corner = ParentSize() * parent_->Pivot + position;
        frame_->setPosition(QPointF(corner.x, ParentSize().y - corner.y) - pivot);
    }
    // The rotation as seen from the front, with y turned over.
    const Vec3 right = object.LocalRotation() * kRight * object.LocalScale().x;
    const Vec3 up = object.LocalRotation() * kUp * object.LocalScale().y;
    // Moves the pivot to the origin, turns and scales there, and moves it back, so the pivot
    // itself stays put. The minus signs turn y over.
    matrix *= QTransform::fromTranslate(-pivot.x(), -pivot.y()) *
              QTransform(right.x, -right.y, -up.x, up.y, pivot.x(), pivot.y());
    placement_->Set(matrix);
}

void WidgetItem::SyncVisibility() {
    // A marked item is hidden along with its parents anyway, and keeps its own `visible` binding until the code steps
    // in.
    const SceneObject& object = widget_.Object();
    const bool shown = widget_.IsEnabled() && (followsLayout_ ? object.IsActiveSelf() : object.IsActive());
    // As shown_ starts true, a marked item that has been shown from the start never gets a call
    // that would end its binding.
    if (frame_ && std::exchange(shown_, shown) != shown)
        frame_->setVisible(shown);
}

void WidgetItem::FindParent() {
    // Does the work once for each change of the scene tree. The version is empty at first, so the
    // first call goes through.
    if (std::exchange(treeVersion_, SceneObject::TreeVersion()) == SceneObject::TreeVersion())
        return;
    OrderMarkedChildren();
    if (canvas_)
        return frame_->setParentItem(&Stage::Get().Root());

    const SceneObject* above = widget_.Object().Parent();
    Widget* parent = above ? above->GetInParents<Widget>() : nullptr;
    // Getting a first parent is no move, so a marked item stays in its layout then.
    const bool hasMoved = parent != parent_ && hadParent_;
    parent_ = parent;
    hadParent_ = hadParent_ || parent;
    if (hasMoved && followsLayout_) {
        // A marked item that the code moves elsewhere leaves its layout for good. It is placed
        // from its anchors from here on and takes its present size as SizeDelta.
        followsLayout_ = false;
        widget_.SizeDelta = SizeOf(*frame_);
    }
    if (!followsLayout_) {
        frame_->setParentItem(parent ? &parent->Item().Frame() : nullptr);
        frame_->setZ(DrawingOrder());
    }
    // Whoever moves an object to another parent decides where it lands.
    if (hasMoved && parent)
        home_ = Home();
}

// Gives marked items the stacking order of their scene objects. Two in a row are compared only if
// they share a parent item.
void WidgetItem::OrderMarkedChildren() {
    QQuickItem* previous = nullptr;
    for (const SceneObject* child : widget_.Object().Children()) {
        Widget* widget = child->Get<Widget>();
        if (!widget || widget->Mark == 0)
            continue;
        QQuickItem* item = widget->Item().frame_;
        if (item && previous && item->parentItem() && item->parentItem() == previous->parentItem()) {
            const QList<QQuickItem*> siblings = item->parentItem()->childItems();
            // Restacks only a pair that is the wrong way round.
            if (siblings.indexOf(item) < siblings.indexOf(previous))
                item->stackAfter(previous);
        }
        previous = item;
    }
}

qreal WidgetItem::DrawingOrder() const {
    // Objects without a widget may lie in between; each level is a digit of the order.
    constexpr qreal kSiblingsEachLevel = 1024;
    qreal order = 0;
    // Climbs from the widget to its parent, and each level up pushes the earlier order one digit
    // down. Index 2 below a plain object at index 1 gives 3, then 2 + 3/1024, which lies between
    // the siblings at 1 (order 2) and 2 (order 3).
    for (const SceneObject* object = &widget_.Object(); parent_ && object != &parent_->Object();
         object = object->Parent())
        order = 1 + object->SiblingIndex() + order / kSiblingsEachLevel;
    return order;
}

Vec2 WidgetItem::ParentSize() {
    return parent_ ? parent_->Size() : Vec2(0);
}

Vec2 WidgetItem::Size() {
    if (canvas_)
        return Canvas::StageSize();
    if (!frame_ || followsLayout_)
        return frame_ ? SizeOf(*frame_) : Vec2(0);
    FindParent();
    // The stretch between the anchors plus SizeDelta. With anchors 0 and 1 in a parent 800 wide, a
    // SizeDelta of -40 gives 760.
    const Vec2 span = ParentSize() * (widget_.AnchorMax - widget_.AnchorMin);
    return span + widget_.SizeDelta.value_or(Vec2(frame_->implicitWidth(), frame_->implicitHeight()));
}

void WidgetItem::SetSize(Vec2 size) {
    FindParent();
    if (followsLayout_)
        Frame().setSize({size.x, size.y});
    else
        widget_.SizeDelta = size - ParentSize() * (widget_.AnchorMax - widget_.AnchorMin);
}

Vec2 WidgetItem::AnchorPoint() {
    // The point between the anchors that matches the pivot, measured from the parent's pivot. Both
    // anchors at 1 in a parent 800 wide with pivot 0.5 give 400.
    const Vec2 anchor = glm::mix(widget_.AnchorMin, widget_.AnchorMax, widget_.Pivot);
    return parent_ ? (anchor - parent_->Pivot) * ParentSize() : Vec2(0);
}

// For a marked item parent_ must be set, as it is read without a check.
Vec2 WidgetItem::Home() {
    if (!followsLayout_)
        return AnchorPoint();
    // Only positions count: a panel that pops in does not move what is on it.
    WidgetItem& parent = parent_->Item();
    QPointF point = FromLocal({});
    // Adds up plain positions and leaves out transforms. Placement is one too, so an item's own
    // shift cannot feed back into its home.
    for (const QQuickItem* item = frame_; item && item != parent.frame_; item = item->parentItem())
        point += item->position();
    return parent.frame_ ? parent.ToLocal(point) : home_;
}

Vec2 WidgetItem::ToLocal(QPointF point) const {
    const QPointF offset = point - FromLocal({});
    return {offset.x(), -offset.y()};
}

QPointF WidgetItem::FromLocal(Vec2 point) const {
    const Vec2 size = SizeOf(Frame());
    // In a frame of 100 by 40 with its pivot in the middle, (10, 5) lands at (60, 15).
    return {widget_.Pivot.x * size.x + point.x, (1 - widget_.Pivot.y) * size.y - point.y};
}

bool WidgetItem::Connect(const char* signal, Action action) {
    const QMetaObject& type = *Content().metaObject();
    const QMetaObject& relayType = SignalRelay::staticMetaObject;
    // Counts down so that a derived type's signal is found before one of the same name in its
    // base. The relay's slot takes no arguments, so a signal with arguments fits as well. The
    // relay belongs to this item and ends with it.
    for (int i = type.methodCount() - 1; i >= 0; --i)
        if (type.method(i).methodType() == QMetaMethod::Signal && type.method(i).name() == signal)
            return QObject::connect(&Content(), type.method(i), new SignalRelay(std::move(action), this),
                                    relayType.method(relayType.indexOfSlot("relay()")));
    return false;
}

void WidgetItem::ListenToPointers() {
    new PointerArea(widget_, Frame());
}

void WidgetItem::SendPointerEvent(void (IPointerHandler::*notice)(const PointerEvent&), const PointerEvent& event) {
    widget_.Object().Notify([&](Component& component) {
        if (auto* handler = dynamic_cast<IPointerHandler*>(&component); handler && component.IsEnabled())
            (handler->*notice)(event);
    });
}

} // namespace Vyperon
