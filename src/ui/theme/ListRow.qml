// A row of a ScrollList. Set interactable where the whole row can be pressed.
import QtQuick

Card {
    width: ListView.view ? ListView.view.rowWidth : implicitWidth
    implicitWidth: 900
    implicitHeight: 120
    radius: 24
    interactable: false
}
