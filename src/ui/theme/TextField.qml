// A place to type. For a two-way binding: `text: context.Name; onEdited: text => context.Name = text`.
import QtQuick

Rectangle {
    id: field

    property string text
    property alias placeholder: hint.text
    property alias maximumLength: input.maximumLength
    property alias horizontalAlignment: input.horizontalAlignment
    property bool multiline: false
    readonly property string widgetType: "InputWidget"
    readonly property alias typedText: input.text

    signal edited(string text)
    signal accepted

    implicitWidth: 640
    implicitHeight: 96
    radius: 26
    color: Theme.cream
    border { width: 5; color: input.activeFocus ? Theme.gold : Theme.ink }
    onTextChanged: if (input.text !== text) input.text = text

    MouseArea { anchors.fill: parent; onPressed: input.forceActiveFocus() }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: 28; rightMargin: 28; topMargin: 16; bottomMargin: 16 }
        clip: true
        color: Theme.night
        selectionColor: Theme.sky
        font { family: Theme.font; bold: true; pixelSize: 38 }
        wrapMode: field.multiline ? TextInput.Wrap : TextInput.NoWrap
        verticalAlignment: field.multiline ? TextInput.AlignTop : TextInput.AlignVCenter
        onTextEdited: field.edited(text)
        onAccepted: field.accepted()
        onEnabledChanged: if (!enabled) focus = false
    }
    Label {
        id: hint
        anchors.fill: input
        visible: input.text === "" && input.preeditText === ""
        color: Theme.grey
        horizontalAlignment: input.horizontalAlignment
        verticalAlignment: input.verticalAlignment
    }
}
