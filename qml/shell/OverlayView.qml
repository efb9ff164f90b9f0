import QtQuick
import Velmora

// The page that offers to resume the course visited last: it hides the main screen, welcomes the
// learner back, names the course and asks whether to continue. The cross and "maybe later" close it;
// "continue learning" loads the course, after which the host opens the player on the item. The page
// takes the keys when it opens: Tab walks the cross and the two buttons, Escape closes it as the
// cross does.
Rectangle {
    id: root

    required property LastCourseViewModel lastCourseVM

    color: Theme.base0

    focus: true
    Component.onCompleted: root.forceActiveFocus()
    Keys.onEscapePressed: root.lastCourseVM.showOverlay = false
    // While the page itself has the keys, Tab goes to its first control.
    Keys.onTabPressed: root.nextItemInFocusChain(true)?.forceActiveFocus(Qt.TabFocusReason)
    Keys.onBacktabPressed: root.nextItemInFocusChain(false)?.forceActiveFocus(Qt.BacktabFocusReason)

    // The page takes every touch: nothing under it can be reached.
    MouseArea {
        anchors.fill: parent
    }

    Column {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16

        Item {
            width: parent.width
            height: 32 + 24

            TopBarButton {
                objectName: "overlayClose"
                anchors.right: parent.right
                anchors.rightMargin: 16
                y: 32
                width: 24
                height: 24
                accessibleName: qsTrId("close")
                onTapped: root.lastCourseVM.showOverlay = false

                AssetImage {
                    anchors.fill: parent
                    name: "Cross"
                    template: true
                    tint: Theme.neutralsBase1
                    fillMode: Image.PreserveAspectFit
                }
            }
        }
        Text {
            objectName: "welcomeBack"
            textFormat: Text.PlainText
            width: parent.width
            text: root.lastCourseVM.welcomeTitle
            font: TextStyle.heading1
            color: Theme.neutralsBase1
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "welcomeName"
            textFormat: Text.PlainText
            width: parent.width
            visible: text !== ""
            text: root.lastCourseVM.welcomeName
            font: TextStyle.heading1
            color: Theme.neutralsBase1
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "youWereLearning"
            width: parent.width
            topPadding: 10
            textFormat: Text.StyledText
            text: root.lastCourseVM.learningLine
            font: TextStyle.contentRegular18
            color: Theme.neutrals700
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "continueQuestion"
            textFormat: Text.PlainText
            width: parent.width
            //% "Continue from where you left off?"
            text: qsTrId("continueFromWhereYouLeftOff?")
            font: TextStyle.contentRegular18
            color: Theme.neutrals700
            wrapMode: Text.Wrap
        }
    }

    // A failed open says why; "continue learning" tries again.
    Text {
        objectName: "overlayFailure"
        textFormat: Text.PlainText
        anchors.bottom: buttons.top
        anchors.bottomMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        visible: text !== "" && !root.lastCourseVM.isLoading
        text: root.lastCourseVM.detailFailureText
        font: TextStyle.contentRegular16
        color: Theme.error
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    Row {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 25
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 10

        DiscardButton {
            objectName: "laterButton"
            width: (parent.width - parent.spacing) / 2
            //% "Maybe later"
            title: qsTrId("mayBeLater")
            color: Theme.neutrals100
            foregroundClr: Theme.neutrals700
            onAction: root.lastCourseVM.showOverlay = false
        }
        AuthButton {
            objectName: "continueButton"
            width: (parent.width - parent.spacing) / 2
            //% "Continue learning"
            title: qsTrId("continueLearning")
            forgoroundColor: Theme.base0
            color: Theme.primary
            fontStyle: TextStyle.contentRegular16
            onAction: root.lastCourseVM.getLastCourseDetail()
        }
    }

    // Made while the course loads: the animation plays once from its start each time.
    Loader {
        objectName: "overlayLoading"
        anchors.fill: parent
        active: root.lastCourseVM.isLoading
        sourceComponent: LoadingAnimationView {}
    }
}
