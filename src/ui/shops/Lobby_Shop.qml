// The shop's hall, behind whichever floor is open.
import QtQuick

WindowRoot {
    Backdrop { sprite: "shop_hall_hero" }
    Blocker {}
}
