import QtQuick
import QtQuick.Layouts
import Velmora

// The top bar of the enrolled learning path and the announcements: back button, title and the edit
// button on its tinted disc. It draws no background of its own.
Item {
    id: root

    property string title
    property bool showLeftButton: true
    property bool showRightButton: false

    signal leftButton()
    // No handler: the edit button stays on screen and a tap does nothing.
    signal rightButton()

    implicitWidth: row.implicitWidth + 32
    implicitHeight: row.implicitHeight + 32

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        TopBarBackButton {
            visible: root.showLeftButton
            onTapped: root.leftButton()
        }
        TopBarTitle {
            text: root.title
        }
        Item {
            objectName: "spacer"
            Layout.fillWidth: true
        }
        TopBarButton {
            objectName: "editButton"
            accessibleName: qsTrId("edit")
            visible: root.showRightButton
            implicitWidth: 40
            implicitHeight: 40
            Layout.rightMargin: 8
            onTapped: root.rightButton()

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.editBgColor
            }
            AssetImage {
                anchors.centerIn: parent
                width: 20
                height: 20
                name: "active_edit"
            }
        }
    }
}
