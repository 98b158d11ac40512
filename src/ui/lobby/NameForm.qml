// The field, the hint and the button of both naming windows.
import QtQuick

Column {
    property alias confirmText: confirm.text
    property alias confirmIcon: confirm.icon

    width: 720
    spacing: 12

    TextField {
        id: name
        width: parent.width
        horizontalAlignment: TextInput.AlignHCenter
        placeholder: term("Lobby_EditName_Placeholder")
        text: context.Name
        onEdited: text => context.Name = text
        onAccepted: if (context.CanUseConfirm) context.Confirm()
    }
    Paragraph { id: hint; width: parent.width; height: 56; size: 30; color: Theme.lilac; text: context.ErrorInfo }
    Button {
        id: confirm
        anchors.horizontalCenter: parent.horizontalCenter
        width: 440
        height: 124
        tint: Theme.gold
        interactable: context.CanUseConfirm
        onClicked: context.Confirm()
    }
}
