// How the five entry prices look, from the cheapest on. Prices that share a map share a colour.
pragma Singleton
import QtQuick

QtObject {
    readonly property var tints: ["#2FA878", "#2FA878", "#3F7FE0", "#3F7FE0", "#C850B0"]
    readonly property var pictures: ["UA04111", "UA04111", "UA05301", "UA05301", "UA04112"]
}
