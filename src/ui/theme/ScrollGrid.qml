// A grid over a context's collection, with an empty state. Each delegate sees its own context as `row`.
import QtQuick

GridView {
    id: grid

    property alias emptyText: decoration.emptyText
    readonly property string widgetType: "ScrollWidget"

    clip: true

    ScrollDecoration { id: decoration; view: grid; empty: grid.count === 0 }
}
