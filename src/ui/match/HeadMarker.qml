// What floats over a snake's head: a rival's name, and the face that pops up on it now and then.
import QtQuick

Item {
    width: 220
    height: 220

    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 300
        horizontalAlignment: Text.AlignHCenter
        visible: context.Type !== "Me" && !context.HasLeft && !context.IsDead
        size: 26
        style: Text.Outline
        styleColor: Theme.ink
        text: context.Name
    }
    HeadFace { anchors.centerIn: parent }
}
