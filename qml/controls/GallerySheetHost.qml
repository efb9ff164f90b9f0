import QtQuick
import Velmora

// A stand-in for the screen a sheet is laid over in the gallery: a few cards under the sheet.
Rectangle {
    id: root

    default property alias sheet: overlay.data

    width: parent ? parent.width : 366
    height: parent ? parent.height : 760
    color: Theme.viewBackground
    clip: true

    Column {
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 12
        Repeater {
            model: 4
            delegate: Rectangle {
                required property int index
                width: parent.width
                height: 120
                radius: 12
                color: Theme.base0
                border.color: Theme.neutrals100
                Text {
                    textFormat: Text.PlainText
                    x: 12
                    y: 12
                    text: [qsTrId("galleryCallerQuestions"), qsTrId("galleryHandoverChecklist"),
                           qsTrId("galleryCustomsCodes"), qsTrId("gallerySafeLifting")][parent.index]
                    font: TextStyle.contentBold16
                    color: Theme.neutralsBase1
                }
            }
        }
    }
    Item {
        id: overlay
        anchors.fill: parent
    }
}
