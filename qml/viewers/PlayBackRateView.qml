pragma ComponentBehavior: Bound

import QtQuick
import Velmora

// The playback-rate menu of the file players, on dark grey: a row per rate, the chosen one on grey,
// then a divider and cancel. The menu opens and closes with its model's flag: after a choice it goes
// at once, after cancel it slides out towards the leading edge.
Rectangle {
    id: root

    required property PlaybackRateMenu menu

    implicitWidth: 190
    implicitHeight: column.implicitHeight
    color: Qt.rgba(25 / 255, 25 / 255, 25 / 255, 0.8)
    visible: menu.showRateOptions || leaving.running
    clip: true

    transform: Translate {
        id: shift
    }

    Connections {
        target: root.menu

        function onShowRateOptionsChanged() {
            if (!root.menu.showRateOptions && root.menu.closesAnimated)
                leaving.restart();
            else
                leaving.stop();
            shift.x = 0;
        }
    }

    NumberAnimation {
        id: leaving

        target: shift
        property: "x"
        from: 0
        to: -root.width
        duration: 250
        easing.type: Easing.OutBack
        onStopped: shift.x = 0
    }

    Column {
        id: column

        width: root.width

        Repeater {
            model: root.menu.labels

            delegate: Rectangle {
                id: row

                required property string modelData
                required property int index

                objectName: "rateRow" + row.index
                width: column.width
                height: label.implicitHeight + 10
                color: row.index === root.menu.selectedIndex ? Theme.grayColor : "transparent"

                Text {
                    id: label
                    textFormat: Text.PlainText

                    objectName: "rateLabel"
                    anchors.centerIn: parent
                    text: row.modelData
                    color: "white"
                    font: FontBook.poppins("regular", 15)
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.menu.choose(row.index)
                }
            }
        }

        Rectangle {
            width: column.width
            height: 1
            color: Qt.rgba(1, 1, 1, 0.3)
        }

        Text {
            objectName: "rateCancel"
            textFormat: Text.PlainText
            width: column.width
            topPadding: 5
            bottomPadding: 5
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("cancelBtn")
            color: "white"
            font: FontBook.poppins("regular", 15)

            MouseArea {
                anchors.fill: parent
                onClicked: root.menu.cancel()
            }
        }
    }
}
