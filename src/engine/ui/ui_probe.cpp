/*
 * Lists the named items and texts on screen, with their places and whether a press can reach them.
 * UiReport::Take walks the item tree from the stage's root and, for each item it lists, tests from
 * the window's content item who would get a press at its middle. Find and Matches search the list
 * by path or text. UiReporter writes it to a file as JSON at intervals, from the frame's
 * beginning.
 */
#include "engine/ui/ui_probe.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/ui/qt/stage.h"

#include <QQmlContext>

#include <fstream>
#include <ranges>

namespace Vyperon {

namespace {

constexpr double kReportIntervalSeconds = 0.1;

QList<QQuickItem*> InDrawingOrder(const QQuickItem& parent) {
    QList<QQuickItem*> children = parent.childItems();
    // Qt Quick draws siblings by z and, where that is equal, in child order, which a stable sort
    // keeps.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

// Searches from the front: the children, last drawn first, and then the item itself. Children are
// tried even where the point lies outside the item, since they may reach past it unless it clips.
// A hidden or disabled item drops out with all its children, which leaves the press to what lies
// behind.
QQuickItem* TopmostReceiver(QQuickItem& item, QPointF scenePoint) {
    const bool isInside = item.contains(item.mapFromScene(scenePoint));
    if (!item.isVisible() || !item.isEnabled() || (item.clip() && !isInside))
        return nullptr;
    const QList<QQuickItem*> children = InDrawingOrder(item);
    for (QQuickItem* child : std::views::reverse(children))
        if (QQuickItem* receiver = TopmostReceiver(*child, scenePoint))
            return receiver;
    // A Text asks for presses only for the sake of its links.
    const bool takesPresses = item.acceptedMouseButtons() & Qt::LeftButton && !item.inherits("QQuickText");
    return isInside && takesPresses ? &item : nullptr;
}

// The item must be in a window.
bool IsReachable(QQuickItem& item, QPointF scenePoint) {
    QQuickItem* receiver = TopmostReceiver(*item.window()->contentItem(), scenePoint);
    if (!receiver || !item.isEnabled())
        return false;
    // A control's mouse area lies beside its caption.
    QQuickItem* control = receiver->parentItem();
    // A press counts as reaching the item if the item takes it, if something inside it does, or if
    // the receiver's parent is an interactable control that also holds the item.
    return receiver == &item || item.isAncestorOf(receiver) ||
           (control->property("interactable").toBool() && control->isAncestorOf(&item));
}

void Collect(QQuickItem& item, std::string path, QRectF clip, std::vector<ShownItem>& shown) {
    // Opacity is each item's own value, but a nearly clear parent ends the walk and so leaves out
    // its children too.
    if (!item.isVisible() || item.opacity() < 0.05)
        return;
    const QRectF box = item.mapRectToScene(item.boundingRect());
    const QString text = item.property("text").toString();
    QString name = item.objectName();
    // Without an object name, the item's QML id serves.
    if (const QQmlContext* scope = qmlContext(&item); scope && name.isEmpty())
        name = scope->nameForObject(&item);
    if (name.isEmpty() && !text.isEmpty())
        name = "text";
    if (!name.isEmpty()) {
        path += (path.empty() ? "" : "/") + name.toStdString();
        const QPoint middle = box.center().toPoint();
        // Listed only if its middle is inside the clip. Its children are still visited, as they
        // may lie elsewhere.
        if (clip.contains(middle))
            shown.push_back({path, text.toStdString(), middle.x(), middle.y(), qRound(box.width()),
                             qRound(box.height()), IsReachable(item, middle)});
    }
    // Items without a name add nothing to the path. The clip only gets smaller on the way down,
    // and only at items that clip.
    for (QQuickItem* child : InDrawingOrder(item))
        Collect(*child, path, item.clip() ? clip & box : clip, shown);
}

} // namespace

// A query starting with = must equal the whole text. Any other must end on the item's own name,
// with its earlier names found in order along the path, gaps allowed. "Shop/Buy" fits
// "Root/Shop/List/Buy", but not "Root/Shop/Buy/Icon".
bool ShownItem::Matches(std::string_view query) const {
    if (query.starts_with('='))
        return Text == query.substr(1);
    const std::vector<std::string> names = Split(Path, '/'), wanted = Split(query, '/');
    auto next = wanted.begin();
    // Stops before the last name on either side, because those two are compared with each other
    // below.
    for (auto name = names.begin(); name + 1 != names.end() && next + 1 != wanted.end(); ++name)
        next += *name == *next;
    return next + 1 == wanted.end() && *next == names.back();
}

UiReport UiReport::Take() {
    UiReport report{Time::FrameCount(), Scenes::CurrentName()};
    QQuickWindow& window = Stage::Get().Window();
    Collect(Stage::Get().Root(), {}, QRectF({}, window.size()), report.Items);
    return report;
}

// The first match that can be reached wins over earlier ones that cannot. With none reachable the
// first match is returned, and with no match null. The pointer leads into Items, so it lasts no
// longer than they do.
const ShownItem* UiReport::Find(std::string_view query) const {
    const ShownItem* first = nullptr;
    for (const ShownItem& item : Items) {
        if (!item.Matches(query))
            continue;
        if (item.Reachable)
            return &item;
        first = first ? first : &item;
    }
    return first;
}

std::string UiReport::Describe() const {
    std::string lines = fmt::format("In scene \"{}\" the screen shows (* reachable):\n", Scene);
    for (const ShownItem& item : Items)
        lines += fmt::format(" {} {} {}\n", item.Reachable ? '*' : ' ', item.Path, item.Text);
    return lines;
}

void UiReporter::OnFrameBegin() {
    if (file_.empty() || Time::RealNow() < nextSeconds_)
        return;
    // Set before the writing, so a failed attempt also waits out the interval.
    nextSeconds_ = Time::RealNow() + kReportIntervalSeconds;
    // Replaced in one step so that a reader never sees half of it, but not worth waiting for the disk.
    const std::filesystem::path draft = file_.string() + ".new";
    // The unnamed stream closes at the end of this statement, so the draft is written out before
    // it is renamed.
    std::ofstream(draft) << ToJson(UiReport::Take());
    Log::Guarded("UI report", [&] { std::filesystem::rename(draft, file_); });
}

} // namespace Vyperon
