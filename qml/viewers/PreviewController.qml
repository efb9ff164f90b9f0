import QtQuick
import Velmora

// A quick look at one file: on the desktop, the file in the viewer's own view, copying allowed.
Item {
    id: root

    property url url: ""

    implicitWidth: 390
    implicitHeight: 844

    UltimateSecurePDFView {
        objectName: "preview"
        anchors.fill: parent
        url: root.url
        isDisableCopy: false
    }
}
