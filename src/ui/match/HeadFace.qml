// The face that pops up on a snake's head marker: the eight emoticons, then a newborn's, a killer's and the winner's.
import QtQuick
import Vyperon

Picture {
    width: 220
    height: width
    Scene.name: "Face"
    Scene.active: false
    Scene.components: [{
        type: "DudavIzaveHeadUI_Face", Image: ".",
        FaceIms: ["U09001", "U09002", "U09003", "U09004", "U09005", "U09006", "U09007", "U09008",
                  "Face_Newborn", "Face_Killer", "Face_Winner"]
    }]
}
