// Nothing to draw until the match has a drag arrow.
import QtQuick

Item {}
