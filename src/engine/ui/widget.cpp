/*
 * Joins scene objects to Qt Quick items. A widget makes its item on first need, and geometry,
 * properties, calls and signals then all go through Item(). The outer frame is used for placing
 * and mapping points, the inner content for what the QML control itself offers. A layout wraps its
 * QML file in a frame of its own and, once that exists, has the marked items inside it built.
 * Canvas converts between screen pixels and design units by way of the stage's scale.
 */
#include "engine/ui/widget.h"

#include "engine/ui/data_context.h"
#include "engine/ui/qt/context_mirror.h"
#include "engine/ui/qt/scene_mark.h"
#include "engine/ui/qt/stage.h"
#include "engine/ui/qt/variants.h"
#include "engine/ui/qt/widget_item.h"

#include <QQmlContext>

namespace Vyperon {

namespace {

[[noreturn]] void FailUnknown(const Widget& widget, std::string_view name) {
    throw std::invalid_argument(fmt::format("the item of {} has no \"{}\"", widget.Object().Name(), name));
}

} // namespace

Widget::Widget() = default;
Widget::~Widget() = default;

WidgetItem& Widget::Item() {
    // item_ is set before Sync runs, so a call back into Item() from there finds this item instead
    // of making a second one.
    if (!item_) {
        item_ = MakeItem();
        item_->Sync();
    }
    return *item_;
}

std::unique_ptr<WidgetItem> Widget::MakeItem() {
    // A marked item already exists in a layout, so it is adopted and Source is not used.
    if (QQuickItem* marked = SceneMark::Take(Mark))
        return WidgetItem::ForMarked(*this, *marked);
    return WidgetItem::Owning(*this, Source.empty() ? std::make_unique<QQuickItem>() : Stage::Get().Create(Source));
}

void Widget::OnCreated() {
    Item();
}

void Widget::OnEnabled() {
    if (item_)
        item_->SyncVisibility();
}

void Widget::OnStart() {
    // A handler added to the object later is not noticed here. ButtonWidget overrides this with
    // nothing, as it sends its own down and up.
    if (item_ && Object().Get<IPointerHandler>())
        item_->ListenToPointers();
}

void Widget::OnDisabled() {
    if (item_)
        item_->SyncVisibility();
}

Vec2 Widget::Size() {
    return Item().Size();
}

void Widget::SetSize(Vec2 size) {
    Item().SetSize(size);
}

Vec2 Widget::AnchoredPosition() {
    Item().Sync();
    // With the object at (110, 40) and the anchor point at (100, 50), this gives (10, -10). The
    // setter adds the anchor point back and keeps z.
    return Vec2(Object().LocalPosition()) - Item().AnchorPoint();
}

void Widget::SetAnchoredPosition(Vec2 position) {
    Item().Sync();
    Object().SetLocalPosition({position + Item().AnchorPoint(), Object().LocalPosition().z});
}

Vec2 Widget::ScreenToLocal(Vec2 screenPoint) {
    return Item().ToLocal(Item().Frame().mapFromScene(FromScreenPoint(screenPoint)));
}

Vec2 Widget::CanvasPosition() {
    Item().Sync();
    // The local point (0, 0) is the pivot. It goes from the frame to the scene, then to screen
    // pixels, then to canvas units.
    return Canvas::FromScreen(ToScreenPoint(Item().Frame().mapToScene(Item().FromLocal(Vec2(0)))));
}

bool Widget::Contains(Vec2 localPoint) {
    const Vec2 size = Size();
    // Moves the origin from the pivot to the corner: in a 200 x 100 widget with its pivot at 0.5,
    // (-100, -50) becomes (0, 0), which is inside, as the edges count.
    const Vec2 fromCorner = localPoint + Pivot * size;
    return fromCorner.x >= 0 && fromCorner.y >= 0 && fromCorner.x <= size.x && fromCorner.y <= size.y;
}

void Widget::SetTrigger(std::string_view name) {
    QQuickItem& content = Item().Content();
    // Qt ignores setting the state that is already current, so it is left first; otherwise its
    // transitions would not run again.
    if (content.state() == ToQt(name))
        content.setState({});
    content.setState(ToQt(name));
}

UiValue Widget::Get(const char* property) {
    const QVariant value = Item().Content().property(property);
    if (!value.isValid())
        FailUnknown(*this, property);
    return FromVariant(value);
}

void Widget::Set(const char* property, const UiValue& value) {
    QQuickItem& content = Item().Content();
    // The name is looked up first because setProperty would add an unknown one to the object as a
    // dynamic property. A value that cannot be converted to the property's type ends in the same
    // exception.
    if (content.metaObject()->indexOfProperty(property) < 0 || !content.setProperty(property, ToVariant(value)))
        FailUnknown(*this, property);
}

UiValue Widget::Call(const char* function, const std::vector<UiValue>& arguments) {
    QQmlEngine& engine = Stage::Get().Qml();
    const QJSValue target = engine.newQObject(&Item().Content());
    const QJSValue callee = target.property(function);
    if (!callee.isCallable())
        FailUnknown(*this, function);
    QJSValueList values;
    for (const UiValue& argument : arguments)
        values.append(engine.toScriptValue(ToVariant(argument)));
    const QJSValue result = callee.callWithInstance(target, values);
    // An exception thrown inside the QML function comes back as an error value and is passed on as
    // a C++ one.
    if (result.isError())
        throw std::runtime_error(result.toString().toStdString());
    return FromVariant(result.toVariant());
}

void Widget::OnSignal(const char* signal, Action action) {
    const bool isKnown = Item().Connect(signal, [this, action = std::move(action)] {
        if (IsAlive())
            Guarded(action);
    });
    if (!isKnown)
        FailUnknown(*this, signal);
}

Vec2 Canvas::StageSize() {
    return Screen::Size() / Stage::Get().Scale();
}

Vec2 Canvas::FromScreen(Vec2 screenPoint) {
    // On a 3840 x 2160 screen at scale 2, (2920, 1580) becomes (500, 250). ToScreen undoes this.
    return (screenPoint - Screen::Size() / 2.0f) / Stage::Get().Scale();
}

Vec2 Canvas::ToScreen(Vec2 canvasPoint) {
    return canvasPoint * Stage::Get().Scale() + Screen::Size() / 2.0f;
}

void Layout::Define(std::string name, std::string qml) {
    Stage::Get().Define(name, qml);
}

std::unique_ptr<WidgetItem> Layout::MakeItem() {
    Stage& stage = Stage::Get();
    // A component's context belongs to the scene, so the pointer to it owns nothing.
    if (!Context)
        Context = {std::shared_ptr<void>(), Object().Get<DataContext>()};

    // The frame is the code's to place, hide and fade; the file's root stays free to animate itself.
    auto frame = std::make_unique<QQuickItem>();
    // The scope is a child of the frame and goes with it. The context is set before the file is
    // created, so that its bindings find it on their first run.
    auto* scope = new QQmlContext(stage.Qml().rootContext(), frame.get());
    if (Context)
        scope->setContextProperty("context", new ContextMirror(Context, Source, stage.Qml(), scope));
    std::unique_ptr<QQuickItem> root = stage.Create(Source, scope, frame.get());
    // Only the width decides: a root without one fills the parent, unless SizeDelta was given.
    if (root->width() > 0)
        frame->setImplicitWidth(root->width()), frame->setImplicitHeight(root->height());
    else if (!SizeDelta)
        Stretch();
    return WidgetItem::Owning(*this, std::move(frame), std::move(root));
}

void Layout::OnCreated() {
    // The item must exist first, since creating it is what brings the marked items into being.
    Widget::OnCreated();
    SceneMark::BuildPending();
}

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Math::Clamp01(alpha);
    Apply();
}

void CanvasGroup::SetBlocksHits(bool blocksHits) {
    blocksHits_ = blocksHits;
    Apply();
}

void CanvasGroup::Apply() {
    // Qt Quick applies a frame's opacity and enabled state to the items below it too, so setting
    // the frame covers the whole subtree. An object without a widget gets one here.
    QQuickItem& frame = Object().GetOrAdd<Widget>().Item().Frame();
    frame.setOpacity(alpha_);
    frame.setEnabled(blocksHits_);
}

} // namespace Vyperon
