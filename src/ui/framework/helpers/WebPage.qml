import QtQuick

Well {
    Column {
        anchors.centerIn: parent
        spacing: 32

        Label { id: address; width: 700; horizontalAlignment: Text.AlignHCenter; color: Theme.lilac; text: context.Url }
        Button { id: open; x: 100; width: 500; text: term("Common_OpenInBrowser"); onClicked: context.OpenOutside() }
    }
}
