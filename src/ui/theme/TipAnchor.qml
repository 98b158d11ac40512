// Makes its parent the item that the tutorial tip of this name points at.
import QtQuick

Item {
    id: anchor

    property string tip

    anchors.fill: parent
    Component.onCompleted: TipAnchors.all.push(anchor)
    Component.onDestruction: TipAnchors.all = TipAnchors.all.filter(other => other !== anchor)
}
