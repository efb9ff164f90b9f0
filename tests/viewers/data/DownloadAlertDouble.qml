import QtQuick

// Stands in for the achievements area's picture-or-PDF choice: two buttons and a close mark.
Rectangle {
    id: root

    signal action1()
    signal action2()
    signal dismissRequested()

    objectName: "downloadAlertDouble"
    color: "#80000000"

    Rectangle {
        objectName: "choosePicture"
        x: 40
        y: 300
        width: 140
        height: 64
        MouseArea {
            anchors.fill: parent
            onClicked: root.action1()
        }
    }
    Rectangle {
        objectName: "choosePdf"
        x: 210
        y: 300
        width: 140
        height: 64
        MouseArea {
            anchors.fill: parent
            onClicked: root.action2()
        }
    }
}
