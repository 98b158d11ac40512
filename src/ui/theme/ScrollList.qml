// A list over a context's collection, with an empty state. Each delegate sees its own context as `row`.
import QtQuick

ListView {
    id: list

    property alias emptyText: decoration.emptyText
    readonly property real rowWidth: width - 20
    readonly property string widgetType: "ScrollWidget"

    clip: true
    spacing: 12

    ScrollDecoration { id: decoration; view: list; empty: list.count === 0 }
}
