// Makes its parent the item that the tutorial tip of this name points at.
import QtQuick

Item {
    id: anchor

    property string tip
    // Items that the step is also about, which the tip's hand, guide and skip button leave in view.
    property var keepClear: []

    anchors.fill: parent
    Component.onCompleted: TipAnchors.all.push(anchor)
    Component.onDestruction: TipAnchors.all = TipAnchors.all.filter(other => other !== anchor)
}
