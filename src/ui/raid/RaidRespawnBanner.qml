// Shown while the own snake waits to come back by itself.
import QtQuick

Plate {
    width: 760
    height: 120
    rim: Theme.cyan

    Label { anchors.centerIn: parent; size: Theme.large; color: Theme.cream; text: term("Raid_Respawn") }
}
