// The controls that code draws each frame for debug screens: plain boxes, readable on any scene.
import QtQuick

Item {
    id: controls

    readonly property color face: "#D0202430"
    readonly property color lit: "#D04A6FD8"
    readonly property color edge: "#E0FFFFFF"

    Repeater {
        model: context.Controls

        Item {
            id: control

            readonly property bool pressable: row.Kind === "Button" || row.Kind === "Toggle"
            readonly property bool interactable: row.Kind !== "Label"
            readonly property bool vertical: row.Kind === "VerticalSlider"
            readonly property bool slider: vertical || row.Kind === "HorizontalSlider"
            readonly property real share: row.Last === row.First ? 0 : (row.Value - row.First) / (row.Last - row.First)

            x: row.X
            y: row.Y
            width: row.Width
            height: row.Height

            Rectangle {
                anchors.fill: parent
                visible: row.Kind !== "Label"
                radius: 4
                color: press.pressed || (row.Kind === "Toggle" && row.On) ? controls.lit : controls.face
                border.color: controls.edge
                border.width: 1
            }
            Rectangle {
                visible: row.Kind === "Toggle"
                anchors { left: parent.left; leftMargin: 6; verticalCenter: parent.verticalCenter }
                width: Math.min(parent.height - 12, 28)
                height: width
                radius: 3
                color: row.On ? controls.edge : "transparent"
                border.color: controls.edge
            }
            Rectangle {
                visible: control.slider
                width: control.vertical ? parent.width : Math.min(parent.height, 24)
                height: control.vertical ? Math.min(parent.width, 24) : parent.height
                x: control.vertical ? 0 : control.share * (parent.width - width)
                y: control.vertical ? control.share * (parent.height - height) : 0
                radius: 4
                color: controls.edge
            }
            Text {
                anchors { fill: parent; leftMargin: row.Kind === "Toggle" ? Math.min(parent.height, 40) : 6; rightMargin: 6 }
                visible: text !== ""
                text: row.Text
                color: "white"
                style: Text.Outline
                styleColor: "#C0000000"
                font.pixelSize: row.FontSize > 0 ? row.FontSize : Math.max(12, Math.min(parent.height * 0.5, 28))
                horizontalAlignment: row.Kind === "Button" ? Text.AlignHCenter : Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                // A long caption shrinks to fit before it is cut short.
                fontSizeMode: row.Kind === "Label" ? Text.FixedSize : Text.HorizontalFit
                minimumPixelSize: 10
                elide: Text.ElideRight
                wrapMode: row.Kind === "Label" ? Text.WordWrap : Text.NoWrap
                maximumLineCount: Math.max(1, Math.floor(height / (font.pixelSize * 1.3)))
            }
            MouseArea {
                id: press
                anchors.fill: parent
                visible: control.pressable
                onClicked: row.Press()
            }
            MouseArea {
                anchors.fill: parent
                visible: control.slider
                preventStealing: true
                function moveTo(mouse) {
                    const share = control.vertical ? mouse.y / height : mouse.x / width
                    row.Move(row.First + (row.Last - row.First) * Math.max(0, Math.min(1, share)))
                }
                onPressed: mouse => moveTo(mouse)
                onPositionChanged: mouse => moveTo(mouse)
            }
        }
    }
}
