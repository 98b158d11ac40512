// The items that tutorial tips can point at. TipAnchor keeps the list.
pragma Singleton
import QtQuick

QtObject {
    property var all: []

    function find(tip) { return all.find(anchor => anchor.tip === tip && anchor.visible) }
}
