import QtQuick
import QtQuick.Layouts
import Velmora

// The top bar of the event preview, the announcement details and a post opened by link: the whole
// row (arrow and title) is the back button; a rule runs under it.
Rectangle {
    id: root

    property string title

    signal leftButton()

    implicitWidth: column.implicitWidth + 32
    implicitHeight: column.implicitHeight + 16
    color: Theme.base0

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 16
        spacing: 16

        TopBarButton {
            objectName: "backButton"
            accessibleName: qsTrId("goBack")
            Layout.fillWidth: true
            implicitWidth: faceRow.implicitWidth
            implicitHeight: faceRow.implicitHeight
            onTapped: root.leftButton()

            RowLayout {
                id: faceRow
                anchors.fill: parent
                spacing: 10

                AssetImage {
                    objectName: "backArrow"
                    name: "eventBackArrow"
                    template: true
                    tint: Theme.neutralsBase1
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                }
                TopBarTitle {
                    text: root.title
                }
                Item {
                    objectName: "spacer"
                    Layout.fillWidth: true
                }
            }
        }
        Rectangle {
            objectName: "rule"
            color: Theme.neutrals001
            Layout.fillWidth: true
            Layout.preferredHeight: 1
        }
    }
}
