// A diamond falls on the meadow, a little snake eats its way toward it, and finds that it is not alone.
import QtQuick

Movie {
    id: film

    readonly property real fall: Math.min(1, Math.max(0, time - 0.6) / 1.2)
    readonly property real chase: Math.max(0, Math.min(1, (time - 3.4) / 4))
    readonly property real headX: -1100 + 850 * chase
    readonly property real finale: between(10.6, 11.4)

    duration: 14.5

    Backdrop { sprite: "UA04111"; scale: 1.12 - 0.12 * film.between(0, 8); transformOrigin: Item.Bottom }
    Backdrop { sprite: "UA04114"; opacity: film.finale; visible: opacity > 0 }
    Item {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 230 }

        Item {
            x: 900 * (1 - film.fall)
            y: -150 - 1400 * (1 - film.fall * film.fall) + 12 * Math.sin(film.time * 3) * film.between(1.8, 2.4)

            Rays { anchors.centerIn: parent; width: 900 * film.between(1.7, 2.3); height: width }
            Picture { anchors.centerIn: parent; width: 260; height: 260; sprite: "UA06205"; rotation: 540 * (1 - film.fall) }
            Repeater {
                model: 5
                Twinkle { x: Math.cos(index * 1.3) * 170 - 32; y: Math.sin(index * 1.3) * 150 - 32; lag: index * 170 }
            }
        }
        Repeater {
            model: 7
            Pellet {
                x: -900 + index * 95
                y: -130 + 18 * Math.sin(index * 1.4)
                tone: index
                scale: x > film.headX + 20 ? film.between(2 + index * 0.12, 2.4 + index * 0.12) : 0
            }
        }
        SnakeCharacter {
            anchors.bottom: parent.bottom
            x: film.headX - 370
            size: 430
            beads: film.chase < 1 ? 5 + Math.floor(film.chase * 9) : 14
            animation: film.chase < 1 ? "Crawl" : film.time < 8.8 ? "Idle01" : film.time < 10.6 ? "Dizzy" : "Cheer"
        }
        Repeater {
            model: [{ hero: "Mochi", from: -1700, to: -950, at: 8.4, size: 340 },
                    { hero: "Finn", from: 1700, to: 590, at: 8.1, size: 350 },
                    { hero: "Ember", from: 1400, to: 170, at: 7.5, size: 450 }]
            SnakeCharacter {
                readonly property real way: film.between(modelData.at, modelData.at + 1.3)
                anchors.bottom: parent.bottom
                x: modelData.from + (modelData.to - modelData.from) * way
                visible: way > 0
                size: modelData.size
                hero: modelData.hero
                mirrored: modelData.from > 0
                animation: way < 1 ? "Crawl" : film.time < 10.6 ? "Talk" : "Cheer"
            }
        }
    }
    Logo {
        anchors.horizontalCenter: parent.horizontalCenter
        y: film.height * 0.25 - 240
        visible: arrival > 0
        arrival: film.between(10.8, 12.2)
    }
    Heading {
        id: caption
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 70 }
        width: 1700
        size: 62
        text: term("Opening_00" + (1 + [3.6, 7.6, 10.8].filter(start => film.time > start).length))
    }
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 1 - film.between(0, 0.6) + film.between(13.9, 14.5)
        visible: opacity > 0
    }
}
