/*
 * Turns the items that a layout marks into scene objects. Marks on Qt items register in untaken,
 * and BuildPending takes them in order of id, climbs from the item to the nearest ancestor with a
 * widget and has Build instantiate the new marks below that ancestor as one JSON tree. The id
 * travels in the tree as the widget's Mark, which Take trades for the item. Describe reads the
 * properties once; later only active reaches the object.
 */
#include "engine/ui/qt/scene_mark.h"

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/ui/event_list.h"
#include "engine/ui/qt/variants.h"
#include "engine/ui/qt/widget_item.h"

#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <nlohmann/json.hpp>

namespace Vyperon {

namespace {

// The first mark gets 1, so 0 can stand for a widget without one.
int lastId = 0;
// The marks whose items no widget has taken yet.
std::map<int, SceneMark*> untaken;

Json ToJsonValue(const QVariant& value) {
    const QVariant plain = value.canConvert<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    // A QJsonDocument holds only an array or object, so the value travels in an array of one: 2
    // becomes [2]. An unset property gives null.
    return ParseJson(QJsonDocument(QJsonArray::fromVariantList({plain})).toJson().toStdString()).at(0);
}

} // namespace

SceneMark::SceneMark(QObject* item) : QObject(item), id_(++lastId) {
    if (qobject_cast<QQuickItem*>(item))
        untaken[id_] = this;
}

// Keeps the map free of dead marks. After Take the id is gone and this does nothing.
SceneMark::~SceneMark() {
    untaken.erase(id_);
}

QQuickItem* SceneMark::Take(int id) {
    const auto mark = untaken.extract(id);
    return mark ? static_cast<QQuickItem*>(mark.mapped()->parent()) : nullptr;
}

SceneMark* SceneMark::Of(const QQuickItem& item) {
    return item.findChild<SceneMark*>(QString(), Qt::FindDirectChildrenOnly);
}

void SceneMark::SetActive(bool active) {
    active_ = active;
    if (const auto* item = qobject_cast<QQuickItem*>(parent()))
        if (Widget* widget = WidgetItem::WidgetOf(*item))
            widget->Object().SetActive(active);
}

void SceneMark::call(const QString& command, const QVariant& argument) const {
    if (const auto* item = qobject_cast<QQuickItem*>(parent()))
        if (Widget* widget = WidgetItem::WidgetOf(*item))
            BoundCall{&widget->Object(), command.toStdString(), FromVariant(argument)}.Invoke();
}

void SceneMark::BuildPending() {
    // Building runs hooks that may load further layouts, so the marks are looked up afresh each time.
    for (auto next = untaken.begin(); next != untaken.end();) {
        const auto [id, mark] = *next;
        const QQuickItem* item = static_cast<QQuickItem*>(mark->parent());
        while (!mark->described_ && (item = item->parentItem())) {
            if (Widget* around = WidgetItem::WidgetOf(*item)) {
                around->Guarded([&] { Build(*item, around->Object()); });
                break;
            }
        }
        // Works even if the build erased this entry. A mark with no widget around it stays for the
        // next call.
        next = untaken.upper_bound(id);
    }
}

void SceneMark::Build(const QQuickItem& around, SceneObject& parent) {
    // One inactive tree first, so that the components can refer to each other by "#Name".
    Json tree = {{"name", "Marks"}, {"active", false}, {"children", Json::array()}};
    DescribeMarksBelow(around, tree["children"]);
    SceneObject& holder = InstantiateJson(DumpJson(tree), parent.Name() + "'s layout", &parent);
    for (Widget* widget : holder.GetAllInChildren<Widget>(Inactive::Include))
        if (widget->Mark != 0)
            widget->Item();
    // The items were asked for while the holder kept everything inactive; from here each object's
    // own flag and its new parent decide.
    for (SceneObject* object : holder.Children())
        object->SetParent(&parent, Keep::LocalPlacement);
    holder.DestroyNow();
}

// Marked A around plain B around marked C makes C a child of A's object. Below an item that
// already has a widget, the search stops.
void SceneMark::DescribeMarksBelow(const QQuickItem& item, Json& objects) {
    for (const QQuickItem* child : item.childItems()) {
        if (SceneMark* mark = Of(*child); mark && !mark->described_)
            objects.push_back(mark->Describe());
        else if (!WidgetItem::WidgetOf(*child))
            DescribeMarksBelow(*child, objects);
    }
}

Json SceneMark::Describe() {
    described_ = true;
    const auto& item = static_cast<const QQuickItem&>(*parent());
    const QString type = item.property("widgetType").toString();
    Json widget = {{"type", type.isEmpty() ? "Widget" : type.toStdString()}, {"Mark", id_}};
    // Comes after the defaults, so a type given among the fields wins; a null adds nothing.
    if (const Json fields = ToJsonValue(widget_); fields.is_object())
        widget.update(fields);
    Json components = Json::array({widget});
    for (const Json& component : ToJsonValue(components_))
        components.push_back(component);

    Json object = {{"name", name_.toStdString()},
                   {"tag", tag_.toStdString()},
                   {"active", active_},
                   {"components", components},
                   {"children", Json::array()}};
    DescribeMarksBelow(item, object["children"]);
    return object;
}

} // namespace Vyperon
