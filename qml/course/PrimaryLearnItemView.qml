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
    implicitHeight: rows.implicitHeight

    // The row's header takes the keys.
    function takeKeys() {
        header.forceActiveFocus(Qt.OtherFocusReason)
    }

    // A course may have a hundred units: a closed row is only its header, with its marks made when
    // they show; the open unit's items, spinner and error are made for that row alone (each a
    // repeater of at most one, which makes its content only while it shows).
    Column {
        id: rows
        width: root.width

        Item {
            id: header
            objectName: "unitHeader"
            width: root.width
            height: unitName.implicitHeight + 24

            // A Tab stop: Space, Enter and Return open or close the unit, as a tap does.
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: root.name
            Accessible.checkable: true
            Accessible.checked: root.selected
            Accessible.focusable: true
            Accessible.onPressAction: root.list.unitTapped(root.primaryIndex)
            Keys.onSpacePressed: root.list.unitTapped(root.primaryIndex)
            Keys.onReturnPressed: root.list.unitTapped(root.primaryIndex)
            Keys.onEnterPressed: root.list.unitTapped(root.primaryIndex)

            Rectangle {
                id: headerFill
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                radius: 8
                color: root.selected ? Theme.named("primary100") : Theme.named("neutrals100")
            }
            Text {
                id: unitName
                objectName: "unitName"
                anchors.left: parent.left
                anchors.leftMargin: 28
                anchors.right: marks.left
                anchors.rightMargin: marks.width > 0 ? 10 : 0
                anchors.verticalCenter: parent.verticalCenter
                text: root.name
                textFormat: Text.PlainText
                font: TextStyle.captionRegular
                color: root.isAvailable ? Theme.neutralsBase1 : Theme.named("neutrals500")
                wrapMode: Text.Wrap
            }
            Row {
                id: marks
                anchors.right: parent.right
                anchors.rightMargin: 28
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                Repeater {
                    model: root.isCompleted ? 1 : 0
                    AssetImage {
                        objectName: "unitCompleted"
                        width: 20
                        height: 20
                        name: "checkCompleted"
                    }
                }
                Repeater {
                    model: root.isAvailable ? 0 : 1
                    AssetImage {
                        objectName: "unitLock"
                        width: 12.5
                        height: 16.25
                        name: "lock"
                        template: true
                        tint: Theme.named("neutrals500")
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.list.unitTapped(root.primaryIndex)
            }
            FocusRing {
                anchors.fill: headerFill
                shown: header.activeFocus
                cornerRadius: headerFill.radius
            }
        }

        Repeater {
            model: root.selected ? 1 : 0
            ColumnLayout {
                width: root.width
                spacing: 0

                ActivityIndicatorView {
                    objectName: "unitLoading"
                    visible: root.list.unitLoading
                    running: visible
                    style: "medium"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 8
                }

                ColumnLayout {
                    objectName: "unitError"
                    visible: root.list.unitFailed
                    Layout.fillWidth: true
                    Layout.margins: 16
                    spacing: 8

                    Text {
                        objectName: "unitErrorMessage"
                        textFormat: Text.PlainText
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
                    model: root.list.unitShown ? root.list.items : null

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
    }
}
