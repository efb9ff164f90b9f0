import QtQuick
import QtQuick.Layouts
import Velmora

// One answer option of the question on show: a tap records it. Its outline follows the option's state
// (a TestOptionList.AnswerState): the selected option in the answer colour, the others in the plain one;
// an answered guided question shows the right option in the success colour and a wrong pick in red.
// It is a Tab stop with a focus ring; Space, Enter and Return pick it, as a tap does.
Rectangle {
    id: root

    property string text
    property int answerState: TestOptionList.Plain
    property color correctAnswerColor: Theme.color0481E8
    property color wrongAnswerColor: Theme.colorCBDAEA

    signal tapped()

    readonly property color outlineColor: {
        switch (answerState) {
        case TestOptionList.Selected:
            return correctAnswerColor
        case TestOptionList.Correct:
            return Theme.success
        case TestOptionList.Wrong:
            return Theme.priorityHigh
        }
        return wrongAnswerColor
    }

    implicitWidth: 320
    implicitHeight: Math.max(52, label.implicitHeight + 24)
    radius: 8
    color: Theme.base0
    border.width: answerState === TestOptionList.Plain ? 1 : 2
    border.color: outlineColor

    activeFocusOnTab: enabled && visible
    Accessible.role: Accessible.RadioButton
    Accessible.name: root.text.replace(/<[^>]*>/g, "")
    Accessible.checkable: true
    Accessible.checked: root.answerState !== TestOptionList.Plain
    Accessible.focusable: true
    Accessible.onPressAction: root.tapped()
    Keys.onSpacePressed: root.tapped()
    Keys.onReturnPressed: root.tapped()
    Keys.onEnterPressed: root.tapped()

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12

        Rectangle {
            objectName: "optionMark"
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            radius: 9
            color: root.answerState === TestOptionList.Plain ? "transparent" : root.outlineColor
            border.width: 2
            border.color: root.outlineColor
        }
        Text {
            id: label
            objectName: "optionText"
            Layout.fillWidth: true
            // The server's HTML, through the rich-text labels' safe import: nothing is fetched.
            text: RichTextStyler.safeHtml(root.text)
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            font: TextStyle.contentRegular16
            color: Theme.neutralsBase1
        }
    }

    TapHandler {
        onTapped: root.tapped()
    }
    FocusRing {
        shown: root.activeFocus
        cornerRadius: root.radius
    }
}
