import QtQuick
import QtQuick.Layouts
import Velmora

// The top bar of the to-do details, the book page and the learning-path preview: back button, title,
// the edit and delete buttons, and a rule under the row.
Rectangle {
    id: root

    property string title
    property bool showLeftButton: true
    property bool showRightButton: false

    signal leftButton()
    signal rightButton()
    signal deletetButton()

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    color: Theme.base0

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 16

        RowLayout {
            spacing: 10
            Layout.leftMargin: 16
            Layout.rightMargin: 16

            TopBarBackButton {
                visible: root.showLeftButton
                tinted: true
                onTapped: root.leftButton()
            }
            TopBarTitle {
                text: root.title
            }
            Item {
                objectName: "spacer"
                Layout.fillWidth: true
            }
            RowLayout {
                objectName: "todoButtons"
                visible: root.showRightButton
                spacing: 20

                TopBarButton {
                    objectName: "editButton"
                    accessibleName: qsTrId("edit")
                    implicitWidth: 24
                    implicitHeight: 24
                    onTapped: root.rightButton()
                    AssetImage {
                        anchors.fill: parent
                        name: "ActivityEditButton"
                        fillMode: Image.PreserveAspectFit
                    }
                }
                TopBarButton {
                    objectName: "deleteButton"
                    accessibleName: qsTrId("delete")
                    implicitWidth: 24
                    implicitHeight: 24
                    onTapped: root.deletetButton()
                    AssetImage {
                        anchors.fill: parent
                        name: "activityDeleteButton"
                        fillMode: Image.PreserveAspectFit
                    }
                }
            }
        }
        Rectangle {
            objectName: "rule"
            color: Theme.neutrals001
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            Layout.leftMargin: 16
            Layout.rightMargin: 16
        }
    }
}
