// A round button with a glyph: ui_close, ui_check, ui_arrow, ui_plus, ui_info.
import QtQuick

Button {
    implicitWidth: 96
    implicitHeight: width
    radius: width / 2
    iconSize: height * 0.52
}
