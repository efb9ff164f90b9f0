pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora

// One unit card of an instructor-led course: "Unit" and its number with the completion mark, the
// unit's name and the expand sign; while it is the open unit, below it what the unit list says of its
// state: the loading animation, the items' timeline, the failure with its retry, the server's message,
// or nothing. The whole card takes a tap; its header is a Tab stop (Space, Enter, Return).
Item {
    id: root

    required property int primaryIndex
    required property string name
    required property bool isCompleted
    required property ILTPrimaryLearnList list
    // Where the view showing the card ends, in the card's own coordinates (infinite: all of it shows).
    property real viewportBottom: Infinity

    // The list goes before its cards when the page does.
    readonly property bool selected: list !== null && list.selectedPrimaryIndex === primaryIndex
    readonly property int lowerArea: list !== null ? list.lowerArea : ILTPrimaryLearnList.LowerArea.none

    implicitWidth: 343
    implicitHeight: card.implicitHeight

    function takeKeys() {
        header.forceActiveFocus(Qt.OtherFocusReason)
    }

    // The shadow below the card, 2 points down.
    Rectangle {
        x: 0
        y: 2
        width: root.width
        height: root.height
        radius: 8
        color: Qt.rgba(0, 0, 0, 0.12)
    }
    Rectangle {
        id: background
        anchors.fill: parent
        radius: 8
        color: Theme.base0
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.list.unitTapped(root.primaryIndex)
    }

    Column {
        id: card
        width: root.width

        Item {
            id: header
            objectName: "unitHeader"
            width: root.width
            height: headerText.implicitHeight + 32

            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: unitNumber.text + ", " + root.name
            Accessible.checkable: true
            Accessible.checked: root.selected
            Accessible.focusable: true
            Accessible.onPressAction: root.list.unitTapped(root.primaryIndex)
            Keys.onSpacePressed: root.list.unitTapped(root.primaryIndex)
            Keys.onReturnPressed: root.list.unitTapped(root.primaryIndex)
            Keys.onEnterPressed: root.list.unitTapped(root.primaryIndex)

            Column {
                id: headerText
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: sign.left
                anchors.rightMargin: 8
                y: 16
                spacing: 4

                Row {
                    spacing: 6
                    Text {
                        id: unitNumber
                        objectName: "unitNumber"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("unitTitle") + " " + (root.primaryIndex + 1)
                        textFormat: Text.PlainText
                        font: TextStyle.captionRegular
                        color: Theme.named("neutrals500")
                    }
                    AssetImage {
                        objectName: "unitCompleted"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.isCompleted
                        width: 15
                        height: 15
                        fillMode: Image.PreserveAspectFit
                        name: "completed"
                    }
                }
                Text {
                    objectName: "unitName"
                    width: parent.width
                    text: root.name
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextStyle.captionSemiBold
                    color: Theme.neutralsBase1
                }
            }

            // "plus" closed, "minus" open.
            Item {
                id: sign
                objectName: root.selected ? "minusSign" : "plusSign"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: headerText.verticalCenter
                width: 14
                height: 14
                Rectangle {
                    anchors.centerIn: parent
                    width: 14
                    height: 2
                    color: Theme.neutralsBase1
                }
                Rectangle {
                    anchors.centerIn: parent
                    visible: !root.selected
                    width: 2
                    height: 14
                    color: Theme.neutralsBase1
                }
            }
            FocusRing {
                anchors.fill: parent
                shown: header.activeFocus
                cornerRadius: 8
            }
        }

        // The open unit's lower area, made for the open card alone: each a repeater of at most one,
        // which makes its content only while it shows.
        Repeater {
            model: root.selected && root.lowerArea === ILTPrimaryLearnList.LowerArea.loading ? 1 : 0
            Item {
                objectName: "unitLoading"
                width: root.width
                height: 96
                SystemLoadingAnimationView {
                    anchors.centerIn: parent
                    radius: 32
                    count: 5
                    color: Theme.accent
                }
            }
        }
        Repeater {
            model: root.selected && root.lowerArea === ILTPrimaryLearnList.LowerArea.items ? 1 : 0
            SecondaryLearnListViewForILT {
                width: root.width
                list: root.list
                viewBottom: root.viewportBottom - header.height
            }
        }
        Repeater {
            model: root.selected && root.lowerArea === ILTPrimaryLearnList.LowerArea.failure ? 1 : 0
            ErrorView {
                objectName: "unitFailure"
                width: root.width
                height: 400
                radius: 8
                title: qsTrId("refresh")
                heading: qsTrId("somethingWentWrong")
                message: qsTrId("retyLater")
                onAction: root.list.retryUnit()
            }
        }
        Repeater {
            model: root.selected && root.lowerArea === ILTPrimaryLearnList.LowerArea.message ? 1 : 0
            ErrorMessageView {
                objectName: "unitMessage"
                width: root.width
                height: 120
                message: root.list ? root.list.unitMessage : ""
            }
        }
    }
}
