import QtQuick
import QtQuick.Layouts
import Velmora

// The question card's button row: Previous after the first question, then Next, or Submit on the last
// question. Next and Submit are never disabled: while a required question has no answer they are
// drawn greyed and raise the warning.
RowLayout {
    id: root

    required property FeedBackPageRules rules
    readonly property alias nextButton: nextButton
    readonly property alias submitButton: submitButton
    readonly property alias previousButton: previousButton

    spacing: 0

    FeedBackTextButton {
        id: previousButton
        objectName: "prevButton"
        visible: root.rules.showsPrevious
        //% "Previous"
        label: qsTrId("prev")
        icon: "arrowBackTest"
        iconFirst: true
        onAction: root.rules.previous()
        onVisibleChanged: if (!visible && activeFocus) nextButton.forceActiveFocus()
    }
    Item { Layout.fillWidth: true }
    FeedBackTextButton {
        id: nextButton
        objectName: "nextButton"
        visible: !root.rules.isLastQuestion
        label: qsTrId("next")
        icon: "arrow_forward"
        tint: root.rules.mayAdvance ? Theme.neutralsBase1 : Theme.neutrals500
        onAction: root.rules.next()
        // Reaching the last question turns Next into Submit, which keeps the keyboard.
        onVisibleChanged: if (!visible && activeFocus) submitButton.forceActiveFocus()
    }
    AuthButton {
        id: submitButton
        objectName: "submitButton"
        visible: root.rules.isLastQuestion
        implicitWidth: 140
        Layout.fillWidth: false
        Layout.preferredWidth: 140
        //% "Submit"
        title: "submit"
        color: root.rules.mayAdvance ? Theme.primary : Theme.primary200
        onAction: root.rules.submitTapped()
    }
}
