pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// One unit row of the unit list. While it is the open unit it lists the unit's items from the view
// model's unit state, with loading, the error and a retry; each item row is a SecondaryLearnItemView.
// The rules (tap, choosing an item) are the list's.
Item {
    id: root

    required property int primaryIndex
    required property string name
    required property bool isAvailable
    required property bool isCompleted
    required property int secondaryCount
    required property PrimaryLearnList list

    readonly property bool selected: list.selectedPrimaryIndex === primaryIndex

    implicitWidth: 343
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: root.width
        spacing: 0

        Item {
            objectName: "unitHeader"
            Layout.fillWidth: true
            Layout.preferredHeight: header.implicitHeight + 24

            Rectangle {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                radius: 8
                color: root.selected ? Theme.named("primary100") : Theme.named("neutrals100")
            }
            RowLayout {
                id: header
                anchors.fill: parent
                anchors.leftMargin: 28
                anchors.rightMargin: 28
                spacing: 10

                Text {
                    objectName: "unitName"
                    Layout.fillWidth: true
                    text: root.name
                    font: TextStyle.captionRegular
                    color: root.isAvailable ? Theme.neutralsBase1 : Theme.named("neutrals500")
                    wrapMode: Text.Wrap
                }
                AssetImage {
                    objectName: "unitCompleted"
                    visible: root.isCompleted
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    name: "checkCompleted"
                }
                AssetImage {
                    objectName: "unitLock"
                    visible: !root.isAvailable
                    Layout.preferredWidth: 12.5
                    Layout.preferredHeight: 16.25
                    name: "lock"
                    template: true
                    tint: Theme.named("neutrals500")
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.list.unitTapped(root.primaryIndex)
            }
        }

        ActivityIndicatorView {
            objectName: "unitLoading"
            visible: root.selected && root.list.unitLoading
            running: visible
            style: "medium"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
        }

        ColumnLayout {
            objectName: "unitError"
            visible: root.selected && root.list.unitFailed
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 8

            Text {
                objectName: "unitErrorMessage"
                Layout.fillWidth: true
                text: root.list.unitMessage
                font: TextStyle.captionRegular
                color: Theme.named("neutrals700")
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            RetryButton {
                objectName: "unitRetry"
                title: qsTrId("refresh")
                onAction: root.list.retryUnit()
            }
        }

        Repeater {
            objectName: "items"
            model: root.selected && root.list.unitShown ? root.list.items : null

            SecondaryLearnItemView {
                required property int index
                required property string itemName
                required property string itemKind
                required property bool locked
                required property bool completed

                objectName: "item" + index
                Layout.fillWidth: true
                secondaryIndex: index
                name: itemName
                kind: itemKind
                isLocked: locked
                isCompleted: completed
                onChosen: secondaryIndex => root.list.chooseItem(secondaryIndex)
            }
        }
    }
}
