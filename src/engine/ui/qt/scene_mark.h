// The attached `Scene` properties, with which a layout makes one of its items a scene object:
//
//     Picture {
//         Scene.name: "Knob"
//         Scene.active: false
//         Scene.widget: ({ Pivot: [0.5, 0] })
//         Scene.components: [{ type: "CloseObj", CloseDelay: 2 }]
//     }
//
// The object's parent is that of the nearest marked item around it, or the layout's own object.
#pragma once

#include "engine/core/json.h"
#include "engine/scene/scene_object.h"

#include <QQuickItem>

namespace Vyperon {

class SceneMark : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name_)
    Q_PROPERTY(QString tag MEMBER tag_)
    // May be bound, and then switches the object on and off.
    Q_PROPERTY(bool active MEMBER active_ WRITE SetActive)
    // Fields of the widget; `type` replaces the kind that the control asks for.
    Q_PROPERTY(QVariant widget MEMBER widget_)
    Q_PROPERTY(QVariant components MEMBER components_)
    QML_ATTACHED(SceneMark)

public:
    explicit SceneMark(QObject* item);
    ~SceneMark() override;
    static SceneMark* qmlAttachedProperties(QObject* item) { return new SceneMark(item); }

    // `Scene.call("FadeIn")` runs that command on the item's own object; see BoundCall.
    Q_INVOKABLE void call(const QString& command, const QVariant& argument = {}) const;

    // Makes the objects of all items marked since the last call.
    static void BuildPending();
    // Hands a marked item to its widget, once.
    static QQuickItem* Take(int id);

private:
    static SceneMark* Of(const QQuickItem& item);
    static void DescribeMarksBelow(const QQuickItem& item, Json& objects);
    static void Build(const QQuickItem& around, SceneObject& parent);
    Json Describe();
    void SetActive(bool active);

    QString name_, tag_;
    bool active_ = true;
    QVariant widget_, components_;
    int id_;
    bool described_ = false;
};

} // namespace Vyperon
