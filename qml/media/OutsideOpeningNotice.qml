import QtQuick
import QtQuick.Layouts
import Velmora

// What became of an address sent outside the app: a short toast when the browser took it, and a
// notice that stays when it did not: with a retry when no browser could open it, a line alone when the
// address may not leave the app. Laid out by its parent (a card's column, or the bottom of a page).
Item {
    id: root

    required property OutsideOpening opening
    // Told from the state, not from the items' own visibility, which follows this item's.
    readonly property bool failureShown: root.opening.state === OutsideOpening.State.noBrowser
                                         || root.opening.state === OutsideOpening.State.refused

    implicitWidth: 358
    implicitHeight: failureShown ? failure.implicitHeight : opened.shown ? opened.implicitHeight : 0
    visible: failureShown || opened.shown

    ToastAlert {
        id: opened
        objectName: "openedToast"
        anchors.horizontalCenter: parent.horizontalCenter
        position: "inline"
        kind: "success"
        text: root.opening.state === OutsideOpening.State.opened ? root.opening.message : ""
        duration: 3000
        isPresented: root.opening.state === OutsideOpening.State.opened
        onDismissed: root.opening.dismiss()
    }

    Rectangle {
        id: failure
        objectName: "outsideFailure"
        width: root.width
        visible: root.failureShown
        implicitHeight: column.implicitHeight + 24
        radius: 12
        color: Theme.base0
        border.color: Theme.error
        border.width: 1

        ColumnLayout {
            id: column
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 8

            Text {
                objectName: "outsideMessage"
                Layout.fillWidth: true
                text: root.opening.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextStyle.contentRegular16
                color: Theme.neutralsBase1
            }
            RetryButton {
                objectName: "outsideRetry"
                Layout.fillWidth: true
                visible: root.opening.canRetry
                //% "Try again"
                title: qsTrId("tryAgain")
                Accessible.name: title
                onAction: root.opening.retry()
            }
        }
    }
}
