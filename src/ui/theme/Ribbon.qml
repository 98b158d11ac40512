// A title on a banner with folded ends.
import QtQuick

BorderImage {
    property alias text: heading.text
    property real maximumWidth: 1200

    source: "image://sprite/ui_ribbon"
    border { left: 130; right: 130 }
    width: Math.min(maximumWidth, Math.max(520, heading.implicitWidth + 280))

    Heading {
        id: heading
        anchors { centerIn: parent; verticalCenterOffset: -14 }
        width: parent.width - 200
        size: Theme.title
        outlineColor: "#5C1250"
    }
}
