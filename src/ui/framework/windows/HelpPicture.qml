// The little scene on each page of the help, 1092 x 432.
import QtQuick

Item {
    id: picture

    property int page: 1
    property real beat: 0

    component Crawler: SnakeCharacter { size: 280; y: 20; beads: 11; animation: "Crawl" }
    component Icon: Picture { width: 110; height: width }

    clip: true

    NumberAnimation on beat { from: 0; to: 2 * Math.PI; duration: 2400; loops: Animation.Infinite; running: picture.visible }

    Backdrop { sprite: "help_floor" }
    Loader {
        anchors.fill: parent
        active: picture.visible
        sourceComponent: [steer, eat, crash, dash, diamonds, skills, storm, prize][picture.page - 1]
    }

    Component {
        id: steer
        Item {
            Crawler { x: 680; y: 20 - 60 * Math.sin(picture.beat); rotation: -12 * Math.cos(picture.beat) }
            Rectangle {
                x: 90; y: 80; width: 250; height: 250; radius: 125
                color: "#601E1746"
                border { width: 8; color: Theme.cream }

                Keycap {
                    x: 70 + 70 * Math.cos(0.7 * Math.cos(picture.beat))
                    y: 70 - 70 * Math.sin(0.7 * Math.cos(picture.beat))
                    width: 110; height: 110; radius: 55

                    Picture { x: 0; y: 30; sprite: "teach_hand" }
                }
            }
        }
    }
    Component {
        id: eat
        Item {
            Repeater {
                model: 6
                Pellet { x: 1100 - ((index + picture.beat * 3 / Math.PI) % 6) * 80; y: 205; tone: index }
            }
            Crawler { x: 410; beads: 19 }
        }
    }
    Component {
        id: crash
        Item {
            Crawler { x: 640; y: -30; beads: 14; hero: "Ember"; rotation: -72 }
            SnakeCharacter { x: 300; y: 40; size: 350; animation: "Dizzy" }
            Repeater { model: 4; Twinkle { x: 590 + 60 * (index % 2); y: 60 + 66 * index; width: 96; lag: index * 170; color: Theme.gold } }
        }
    }
    Component {
        id: dash
        Item {
            Repeater {
                model: 5
                Rectangle { x: 520 - ((index * 0.37 + picture.beat * 2 / Math.PI) % 1) * 700; y: 110 + index * 56; width: 220; height: 12; radius: 6; color: "#C0FFFFFF" }
            }
            Crawler { x: 480; hero: "Finn"; timeScale: 2.5 }
            Icon { x: 850; y: 120; width: 190; sprite: "control_speed" }
        }
    }
    Component {
        id: diamonds
        Item {
            Crawler { x: 300; hero: "Mochi" }
            Repeater { model: 4; Icon { x: 590 + index * 115; y: 160 + 44 * Math.sin(picture.beat + index * 1.3); sprite: "UA06205" } }
        }
    }
    Component {
        id: skills
        Item {
            Crawler { x: 260; hero: "Ember" }
            SnakeCharacter { x: 760; y: 70; size: 300; hero: "Finn"; mirrored: true; animation: "Dizzy" }
            Repeater {
                model: 4
                Pellet { x: 540 + (picture.beat / Math.PI % 1) * 240 - index * 26; y: 210 - width / 2; z: -index; width: 84 - index * 18 }
            }
        }
    }
    Component {
        id: storm
        Item {
            Crawler { x: 680 }
            Picture { x: -60 + 30 * Math.sin(picture.beat); width: 420; height: 432; fillMode: Image.Stretch; sprite: "cloud_bank"; color: "#8A3BD1" }
            Icon { x: 70; y: 120; width: 170; sprite: "help_bolt"; scale: 1 + 0.08 * Math.sin(picture.beat * 4) }
        }
    }
    Component {
        id: prize
        Item {
            Rays { anchors.centerIn: parent; width: 900; height: 900 }
            SnakeCharacter { x: 350; y: 50; size: 370; animation: "Cheer" }
            Icon { x: 110; y: 110; width: 220; sprite: "Rank_1" }
            Icon { x: 750; y: 90; width: 260; sprite: "U006" }
        }
    }
}
