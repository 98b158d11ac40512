// The frame of the mock result list: a sunken area that cuts off the rows below its lower edge.
import QtQuick

Well {
    clip: true
}
