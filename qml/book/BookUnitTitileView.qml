import QtQuick
import QtQuick.Layouts
import Velmora

// The head of a unit's cover: the label line ("unit-N"), the unit's name and its item count on the
// light block rounded at its foot, then the unit's description at the height its page measured.
Column {
    id: root

    property string unitNumber
    property string unitName
    property int noOfItemsInUnit: 0
    property string description
    property real descriptionHeight: 0

    spacing: 20

    Rectangle {
        objectName: "unitCoverHeader"
        width: root.width
        height: header.implicitHeight + 80
        color: Theme.neutralsBase0
        // Rounded at its foot only: a square strip covers the top corners.
        radius: 20
        Rectangle {
            width: parent.width
            height: parent.radius
            color: parent.color
        }

        ColumnLayout {
            id: header
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 30

            ColumnLayout {
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: true
                spacing: 5
                Text {
                    objectName: "unitNumber"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: root.unitNumber
                    font: TextStyle.captionRegular
                    color: Theme.neutrals500
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "unitName"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: root.unitName
                    font: TextStyle.heading3
                    color: Theme.neutralsBase1
                    wrapMode: Text.Wrap
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 5
                AssetImage {
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    name: "contensIcon"
                    template: true
                    tint: Theme.primary
                }
                Text {
                    objectName: "itemCount"
                    textFormat: Text.PlainText
                    // 0 and 1 read "item", 2 and more "items".
                    text: root.noOfItemsInUnit + " " + (root.noOfItemsInUnit < 2 ? qsTrId("item") : qsTrId("items"))
                    font: TextStyle.captionRegular
                    color: Theme.primary
                }
            }
        }
    }
    SingleWebview {
        objectName: "unitDescription"
        x: 16
        width: root.width - 32
        // The engine lays out no page in a view of no height.
        height: Math.max(1, root.descriptionHeight)
        viewModel: WebViewViewModel { fragment: root.description }
        onDynamicHeightChanged: root.descriptionHeight = dynamicHeight
    }
}
