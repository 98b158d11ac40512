// Behind both waiting rooms, and still there while a closed one waits to be let out.
import QtQuick

Item {
    Backdrop { sprite: "UA04114" }
}
