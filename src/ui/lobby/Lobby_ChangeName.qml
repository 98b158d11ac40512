import QtQuick

Popup {
    title: term("Lobby_EditName_Rename")
    closable: context.CanUseExit
    panelWidth: 900
    panelHeight: 460
    onCloseClicked: context.Exit()

    NameForm { anchors.centerIn: parent; confirmIcon: "UA06205"; confirmText: context.ChangeNamePrice }
}
