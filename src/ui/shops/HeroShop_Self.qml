// The hero room: the chosen hero turns on its stage, the owned heroes slide along the bottom, its skins stand on the
// right, and the panel buttons run down the left edge.
import QtQuick
import Vyperon

WindowRoot {
    id: window

    readonly property string fight: context.HeroFightButtonType
    readonly property bool hasSkin: context.NowChooseSkin !== null
    // Beside the equipment drawer the skins shrink to their faces.
    readonly property bool compactSkins: context.IsShowEquipmentInfo
    // While the equipment drawer is open the hero stands, smaller, in the free stretch between the information panel
    // (or the panel buttons) and the drawer (as the drawer's layout places it); otherwise beside the panel.
    readonly property real freeLeft: context.IsShowHeroInfo ? 704 : 180
    readonly property real freeRight: width - 766
    readonly property real heroScale: context.IsShowEquipmentInfo ? Math.max(0.6, Math.min(1, (freeRight - freeLeft) / 560)) : 1
    readonly property real heroOffset: context.IsShowEquipmentInfo ? (freeLeft + freeRight - width) / 2 : context.IsShowHeroInfo ? 70 : 0

    component EdgeButton: IconButton {
        width: 140
        height: 150
    }

    Backdrop { sprite: "hero_hall" }
    Picture {
        id: stage
        // In the middle of the free stretch, so that no panel covers the hero.
        anchors {
            horizontalCenter: parent.horizontalCenter
            horizontalCenterOffset: window.heroOffset
        }
        y: window.height - 440
        scale: window.heroScale
        transformOrigin: Item.Top

        Behavior on anchors.horizontalCenterOffset { NumberAnimation { duration: 200 } }
        Behavior on scale { NumberAnimation { duration: 200 } }
        width: 760
        height: 253
        sprite: "hero_pedestal"
    }
    CameraView {
        id: model
        objectName: "model"
        anchors { horizontalCenter: stage.horizontalCenter; bottom: stage.top; bottomMargin: -180 }
        width: 900
        // Below the title on a wide screen, larger on a tall one.
        height: Math.min(820, window.height - 400)
        camera: "HeroPreviewCamera"
        scale: window.heroScale
        transformOrigin: Item.Bottom
        visible: context.IsShowHero
        opacity: visible ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 250 } }

        MouseArea {
            property real pressedAt: 0

            anchors { fill: parent; margins: 80 }
            enabled: context.CanUseHeroInteraction
            onPressed: (mouse) => { pressedAt = mouse.x; context.InitRotateHero() }
            onPositionChanged: (mouse) => context.RotateHero(Math.max(0.001, Math.min(1, mouse.x / width)))
            onReleased: (mouse) => { if (Math.abs(mouse.x - pressedAt) < 12) context.Touch() }
        }
    }

    RoundButton {
        objectName: "back"
        x: 30
        y: 24
        icon: "ui_arrow"
        iconRotation: 180
        onClicked: context.Exit()
    }
    Ribbon {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 28 }
        text: term("HeroShop_Self_Title")
    }
    Row {
        anchors { right: parent.right; rightMargin: 30; top: parent.top; topMargin: 20 }
        spacing: 24

        Portrait { width: 110; height: 110; sprite: context.Avatar }
        EdgeButton { objectName: "store"; icon: "Icon_Shop"; text: term("HeroShop_Self_Store"); onClicked: context.Store() }
    }

    Column {
        id: buttons
        x: 24
        y: 170
        spacing: 4
        visible: context.IsShowCenterButtons

        EdgeButton {
            objectName: "info"
            icon: "ui_info"
            text: term("HeroShop_Self_Info")
            tint: context.IsShowHeroInfo ? Theme.gold : Theme.raised
            interactable: context.CanUseHeroInfo
            onClicked: context.ShowHeroInfo()
        }
        EdgeButton {
            objectName: "skins"
            icon: context.Avatar
            text: term("HeroShop_Self_Skins")
            tint: context.IsShowSkinInfo ? Theme.gold : Theme.raised
            interactable: context.CanUseSkinInfo
            onClicked: context.ShowSkinInfo()
        }
        EdgeButton {
            objectName: "helmet"
            icon: "slot_helmet"
            text: term("HeroShop_Equipment_Helmet")
            tint: context.IsShowEquipmentInfo && context.ShowEquipType === "Head" ? Theme.gold : Theme.raised
            interactable: context.CanUseHelmetInfo
            onClicked: context.SwitchShowHelmetInfo()
        }
        EdgeButton {
            objectName: "tail"
            icon: "slot_tail"
            text: term("HeroShop_Equipment_Tail")
            tint: context.IsShowEquipmentInfo && context.ShowEquipType === "Tail" ? Theme.gold : Theme.raised
            interactable: context.CanUseTailInfo
            onClicked: context.SwitchShowTailInfo()
        }
        EdgeButton {
            objectName: "artifact"
            icon: "slot_artifact"
            text: term("HeroShop_Equipment_Artifact")
            tint: context.IsShowEquipmentInfo && context.ShowEquipType === "Treasure" ? Theme.gold : Theme.raised
            interactable: context.CanUseArtifactInfo
            onClicked: context.SwitchShowArtifactInfo()
        }
    }

    Column {
        id: skins
        anchors { right: parent.right; rightMargin: 24 }
        y: 160
        spacing: 10
        visible: context.IsShowSkinInfo

        Repeater {
            model: context.ItemSkinInfoSkin
            Card {
                objectName: "skin" + index
                width: window.compactSkins ? 128 : 384
                height: 128
                radius: 24
                visible: row.ID !== ""
                selected: row.IsSelecting
                tint: row.Type === "Locked" ? "#3B3470" : Theme.raised
                onClicked: row.Select()

                Portrait { x: 14; y: 10; width: 100; height: 100; sprite: row.Icon; opacity: row.Type === "Locked" ? 0.6 : 1 }
                Picture { x: 70; y: 64; width: 48; height: 48; visible: row.Type === "Locked"; sprite: "ui_lock" }
                Badge { x: 86; y: 0; visible: row.IsNew; text: "!" }
                Heading {
                    x: 128
                    y: 14
                    width: 240
                    visible: !window.compactSkins
                    size: 30
                    text: row.ID !== "" ? term("Snake_Name_" + row.ID) : ""
                }
                Label {
                    x: 130
                    y: 62
                    visible: row.Type === "Equiped" && !window.compactSkins
                    size: Theme.small
                    color: Theme.mint
                    text: term("HeroShop_Self_InBattle")
                }
                ProgressBar {
                    x: 128
                    y: 64
                    width: 240
                    height: 40
                    visible: row.Type === "Locked" && row.UnlockValue !== "" && !window.compactSkins
                    value: row.UnlockPer
                    tint: Theme.gold
                    text: row.UnlockValue
                }
            }
        }
    }

    Flickable {
        id: strip

        readonly property string widgetType: "ScrollWidget"
        readonly property real step: 250

        anchors { horizontalCenter: parent.horizontalCenter }
        y: window.height - 250
        width: 1180
        height: 240
        visible: context.IsShowHeroIcon
        clip: true
        contentWidth: Math.max(0, (context.ItemHero.count - 1) * step)
        contentHeight: height
        leftMargin: width / 2
        rightMargin: width / 2
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        Scene.name: "HeroStrip"
        onDragEnded: context.HeroDragEnd()

        Repeater {
            model: context.ItemHero
            Tappable {
                objectName: "hero_" + row.ID
                x: strip.contentWidth / 2 + row.X - width / 2
                y: 30 - row.Y
                width: 200
                height: 200
                scale: row.Size
                transformOrigin: Item.Bottom
                onClicked: row.Choose()

                Rectangle {
                    anchors { fill: parent; margins: 6 }
                    radius: 40
                    color: row.IsGold ? "#6B4A12" : Theme.raised
                    border { width: row.Size === 1 ? 8 : 4; color: row.Size === 1 ? Theme.gold : Theme.ink }
                }
                Picture { anchors { fill: parent; margins: 22 } sprite: row.Icon }
                Row {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -4 }
                    spacing: -6
                    Repeater {
                        model: row.ItemStar
                        Picture { width: 40; height: 40; sprite: "Rank_Star"; color: row.IsGold ? "white" : "#C9BEFF" }
                    }
                }
                Heading { anchors { left: parent.left; leftMargin: 14; bottom: parent.bottom; bottomMargin: 10 } size: 28; text: row.Lv }
                Picture {
                    anchors { right: parent.right; rightMargin: 10; bottom: parent.bottom; bottomMargin: 12 }
                    width: 52
                    height: 52
                    visible: row.Type === "Equiped"
                    sprite: "ui_check"
                }
                Badge { anchors { right: parent.right; top: parent.top } visible: row.IsNew; text: "!" }
            }
        }
    }
    Heading {
        anchors { horizontalCenter: strip.horizontalCenter; bottom: strip.top; bottomMargin: -6 }
        width: 600
        size: 40
        visible: context.IsShowHeroIcon && context.ItemHero.count > 0
        text: context.ItemHero.count > 0 ? context.ItemHero.at(Math.min(context.NowMidSkinIconIndex, context.ItemHero.count - 1)).Name : ""
    }

    Column {
        anchors { right: parent.right; rightMargin: 30; bottom: parent.bottom; bottomMargin: 36 }
        spacing: 10
        visible: context.IsShowHeroFight

        Label {
            anchors.right: parent.right
            width: 400
            visible: context.IsShowHeroUnlockInfo
            horizontalAlignment: Text.AlignRight
            size: Theme.small
            color: Theme.gold
            text: context.HeroUnlockInfo
        }
        Button {
            objectName: "fight"
            width: 400
            height: 150
            radius: 50
            size: 50
            // Only an owned skin that is not in battle yet is sent; the other states only say where the skin stands.
            interactable: window.hasSkin && window.fight === "UnUse"
            tint: Theme.gold
            idleTint: window.fight === "Lock" ? Theme.grey : "#2FA878"
            icon: window.fight === "Lock" ? "ui_lock" : window.fight === "UnUse" ? "" : "ui_check"
            text: term("HeroShop_Self_Fight_" + window.fight)
            onClicked: context.HeroFight()
        }
    }
}
