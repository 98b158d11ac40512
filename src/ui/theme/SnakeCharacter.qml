// A jointed toy snake that faces right. Animations: Idle01, Talk, Cheer, Dizzy, Sleep, and Crawl, in which it stretches
// out to the left of its square; the shops' guides also know them as Idle_01 and Talk_01.
import QtQuick

Skeleton {
    id: snake

    // Sprout, Ember, Finn or Mochi.
    property string hero: "Sprout"
    property real size: 500
    property int beads: 14
    property bool mirrored: false

    readonly property var looks: ({
        Sprout: { skin: "#5FE06A", stripe: "#E4F96B" }, Ember: { skin: "#FF6B4A", stripe: "#FFC53D" },
        Finn: { skin: "#4FC3FF", stripe: "#D9F6FF" }, Mochi: { skin: "#FFB1D4", stripe: "#FFF6F0" }
    })
    readonly property string pose: ({ Idle_01: "Idle01", Talk_01: "Talk" })[current] ?? current
    readonly property bool crawling: pose === "Crawl"
    readonly property real hop: pose === "Cheer" ? Math.abs(wave(1)) : 0
    readonly property bool blinking: pose === "Sleep" || (pose === "Idle01" && hump(0.8, 0.86) > 0)

    // The place of the body at `t`, from the neck (0) to the tip of the tail (1), on a square of 500.
    function spine(t) {
        if (crawling)
            return Qt.point(300 - t * beads * 46, 385 + wave(1, t * beads / 9) * (14 + 26 * Math.min(1, t * 3)))
        const rest = [[272, 250], [236, 318], [300, 384], [322, 428], [226, 440], [122, 424], [78, 360], [104, 300]]
        const at = Math.min(t * 7, 6.999), i = Math.floor(at), f = at - i
        const along = axis => {
            const [a, b, c, d] = [i - 1, i, i + 1, i + 2].map(k => rest[Math.max(0, Math.min(7, k))][axis])
            return b + f * (c - a + f * (2 * a - 5 * b + 4 * c - d + f * (3 * (b - c) + d - a))) / 2
        }
        const neck = Math.max(0, 1 - t * 2.4), tail = Math.max(0, t * 3 - 2)
        return Qt.point(along(0) + wave(1, t) * 12 * neck + wave(2) * 18 * tail,
                        along(1) + (wave(2) * 5 - hop * 46 + (pose === "Sleep" ? 50 : 0)) * neck)
    }

    width: size
    height: size
    clips: ({ Idle01: 3.2, Talk: 1.6, Cheer: 1.1, Dizzy: 1.4, Sleep: 4, Crawl: 0.9, Idle_01: 3.2, Talk_01: 1.6 })
    animation: "Idle01"

    Item {
        transform: Scale { xScale: snake.size / 500 * (snake.mirrored ? -1 : 1); yScale: snake.size / 500 }
        x: snake.mirrored ? snake.size : 0

        Picture {
            x: snake.crawling ? 300 - snake.beads * 52 : 20
            y: 430
            width: 470 - x
            height: 90
            fillMode: Image.Stretch
            sprite: "ui_glow"
            color: "#B0170F38"
        }
        Repeater {
            model: snake.beads
            Picture {
                readonly property real t: 1 - index / (snake.beads - 1)
                readonly property point place: snake.spine(t)
                x: place.x - width / 2
                y: place.y - width / 2
                width: 118 - 66 * Math.pow(t, 2.6)
                height: width
                sprite: "snake_bead"
                color: index % 3 === 1 ? snake.looks[snake.hero].stripe : snake.looks[snake.hero].skin
            }
        }
        Item {
            id: head
            readonly property point neck: snake.spine(0)
            x: neck.x + (snake.crawling ? 50 : 8)
            y: neck.y - (snake.crawling ? 44 : 62)
            scale: snake.crawling ? 0.84 : 1
            rotation: snake.pose === "Sleep" ? 14 + snake.wave(1) * 3 : snake.wave(1, 0.15) * (snake.pose === "Dizzy" ? 13 : 5)

            Picture {
                x: -150
                y: -210
                width: 300
                height: 240
                sprite: "snake_crest_" + snake.hero
                transformOrigin: Item.Bottom
                rotation: snake.wave(1, 0.3) * 3
            }
            Picture { x: -140; y: -110; width: 280; height: 220; sprite: "snake_head"; color: snake.looks[snake.hero].skin }
            Picture {
                readonly property real open: snake.pose === "Talk" ? 0.65 + 0.35 * snake.wave(4) : 1
                x: -36
                y: 24
                width: 110
                height: 76 * open
                fillMode: Image.Stretch
                sprite: snake.pose === "Dizzy" ? "snake_frown"
                        : ["Talk", "Cheer", "Crawl"].includes(snake.pose) ? "snake_laugh" : "snake_smile"
            }
            Repeater {
                model: 2
                Item {
                    x: index ? 70 : -36
                    y: -36

                    Picture { anchors.centerIn: parent; width: 96; height: 108; sprite: snake.blinking ? "snake_lid" : "snake_eye" }
                    Picture {
                        readonly property bool dizzy: snake.pose === "Dizzy"
                        x: (dizzy ? 0 : 7 + snake.wave(1) * 3) - 30
                        y: -27
                        width: 60
                        height: 60
                        visible: !snake.blinking
                        sprite: dizzy ? "snake_swirl" : "snake_pupil"
                        rotation: dizzy ? snake.phase * 360 : 0
                    }
                    Picture { x: (index ? 28 : -38) - 32; y: 46; width: 64; height: 44; fillMode: Image.Stretch; sprite: "ui_glow"; color: Theme.coral }
                }
            }
        }
    }
}
