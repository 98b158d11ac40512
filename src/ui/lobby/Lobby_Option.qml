import QtQuick
import Vyperon

Item {
    id: window

    component Setting: Well {
        property alias icon: caption.icon
        property alias text: caption.text
        width: 1072
        height: 108
        radius: 28

        IconValue { id: caption; x: 28; anchors.verticalCenter: parent.verticalCenter; size: 40; spacing: 16 }
    }
    component Volume: Slider { x: 500; y: 18; width: 548; from: -80; to: 0 }
    component Choice: Button { x: 510; y: 11; width: 530; height: 86 }

    Popup {
        anchors.fill: parent
        shown: window.state === "Open"
        title: term("Lobby_Option_Title")
        panelWidth: 1160
        panelHeight: 850
        onCloseClicked: context.Exit()

        Column {
            spacing: 14

            Setting { icon: "Icon_Music"; text: term("Lobby_Option_Music"); Volume { Scene.name: "Slider_MusicVolume" } }
            Setting { icon: "Icon_Speaker"; text: term("Lobby_Option_Sound"); Volume { Scene.name: "Slider_SoundEffectVolume" } }
            Setting {
                icon: "Icon_Globe"
                text: term("Lobby_Option_Language")
                Choice { id: language; text: context.NowLanguage; onClicked: context.ShowLanguageList(true) }
            }
            Setting {
                icon: "Icon_Picture"
                text: term("Lobby_Option_Quality")
                Choice { id: quality; text: context.Quality; onClicked: context.ShowQualityList(true) }
            }
            Setting {
                icon: "Icon_Options"
                text: term("Lobby_Option_Server")
                Choice { id: server; text: context.NowServer || "-"; onClicked: context.ShowServerList() }
            }
            Setting {
                icon: "Rank_Star"
                text: term("Lobby_Option_Opening")
                Choice { id: movie; text: term("Lobby_Option_Watch"); onClicked: context.Movie() }
            }
        }
    }
    Popup {
        id: languages
        anchors.fill: parent
        shown: window.state === "Open" && context.IsShowLanguageList
        title: term("Lobby_Option_Language")
        panelWidth: 1416
        panelHeight: 692
        onCloseClicked: context.ShowLanguageList(false)

        Grid {
            columns: 4
            spacing: 16

            Repeater {
                model: context.ItemLanguage
                Button {
                    objectName: row.TermLanguageName
                    height: 100
                    tint: row.IsUsing ? Theme.mint : Theme.sky
                    interactable: row.IsAvailable
                    opacity: interactable ? 1 : 0.45
                    text: row.Name
                    onClicked: row.Choose()
                }
            }
        }
    }
    Popup {
        id: qualities
        anchors.fill: parent
        shown: window.state === "Open" && context.IsShowQualityList
        title: term("Lobby_Option_Quality")
        panelWidth: 1120
        panelHeight: 290
        onCloseClicked: context.ShowQualityList(false)

        Row {
            anchors.centerIn: parent
            spacing: 24

            Repeater {
                model: ["Lobby_Option_005", "Lobby_Option_006", "Lobby_Option_007"]
                Button {
                    objectName: "level" + index
                    tint: text === context.Quality ? Theme.mint : Theme.sky
                    text: term(modelData)
                    onClicked: context.SetQuality(index)
                }
            }
        }
    }
}
