import QtQuick
import QtQuick.Layouts
import Velmora

// The bar under the book reader: the units button at the left, then previous (hidden on the about
// page) and next (hidden on the last page). It runs the page's actions and keeps no state.
Rectangle {
    id: root
    objectName: "bookBottomNavView"

    required property BookPreviewViewModel bookPreviewViewModel

    signal action()
    signal previousAction()
    signal nextAction()

    implicitHeight: row.implicitHeight + 32
    color: Theme.base0

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        TopBarButton {
            objectName: "unitsButton"
            accessibleName: qsTrId("bookStructure")
            Layout.preferredWidth: 18
            Layout.preferredHeight: 10
            onTapped: root.action()
            AssetImage {
                anchors.fill: parent
                name: "bookList"
                template: true
                tint: Theme.neutralsBase1
            }
        }
        Item { Layout.fillWidth: true }
        TopBarButton {
            objectName: "previousButton"
            visible: !root.bookPreviewViewModel.isFirst
            accessibleName: qsTrId("previous")
            Layout.preferredWidth: previousLabel.implicitWidth
            Layout.preferredHeight: previousLabel.implicitHeight
            onTapped: root.previousAction()
            RowLayout {
                id: previousLabel
                spacing: 5
                AssetImage {
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    name: "arrowBackTest"
                    template: true
                    tint: Theme.neutralsBase1
                }
                Text {
                    objectName: "previousText"
                    textFormat: Text.PlainText
                    text: qsTrId("previous")
                    font: TextStyle.contentRegular16
                    color: Theme.neutralsBase1
                }
            }
        }
        Item { Layout.fillWidth: true }
        TopBarButton {
            objectName: "nextButton"
            visible: !root.bookPreviewViewModel.isLast
            accessibleName: qsTrId("next")
            Layout.preferredWidth: nextLabel.implicitWidth
            Layout.preferredHeight: nextLabel.implicitHeight
            onTapped: root.nextAction()
            RowLayout {
                id: nextLabel
                spacing: 5
                Text {
                    objectName: "nextText"
                    textFormat: Text.PlainText
                    text: qsTrId("next")
                    font: TextStyle.contentRegular16
                    color: Theme.neutralsBase1
                }
                AssetImage {
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    name: "forward_arrow-bold"
                    template: true
                    tint: Theme.neutralsBase1
                }
            }
        }
        Item { Layout.fillWidth: true }
    }
}
