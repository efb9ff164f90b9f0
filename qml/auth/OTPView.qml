pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The code entry: one invisible field takes the whole code (typing, deleting and pasting all work on
// one text) and a row of boxes shows it a digit a box. The creator owns the code: it binds `otp` and
// takes every change from `otpEdited`, already filtered to at most `maxDigits` digits. The owner sets
// where Tab and Shift+Tab go from the field and gives it the focus.
Column {
    id: root

    property string otp
    property int maxDigits: 6
    property bool showsError: false
    readonly property alias field: field
    property Item nextInTabOrder: null
    property Item previousInTabOrder: null

    signal otpEdited(string otp)

    spacing: 5

    Item {
        width: boxes.width
        height: boxes.height

        TextInput {
            id: field
            objectName: "codeField"
            anchors.fill: parent
            color: "transparent"
            selectionColor: "transparent"
            selectedTextColor: "transparent"
            cursorVisible: false
            cursorDelegate: Item {}
            inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
            text: root.otp
            activeFocusOnTab: true
            KeyNavigation.tab: root.nextInTabOrder
            KeyNavigation.backtab: root.previousInTabOrder
            Accessible.role: Accessible.EditableText
            Accessible.name: qsTrId("emailCode")

            onTextEdited: {
                const code = SignInRules.filteredCode(text, root.maxDigits)
                if (text !== code)
                    text = code
                if (code !== root.otp)
                    root.otpEdited(code)
                // A complete code puts a phone's keyboard away. A desktop keyboard stays, and the field
                // keeps the focus, so Enter sends the code and Backspace mends it.
                if (SignInRules.isCodeComplete(code, root.maxDigits))
                    Qt.inputMethod.hide()
            }
        }

        Row {
            id: boxes
            objectName: "boxes"
            spacing: 8

            Repeater {
                model: root.maxDigits

                OTPDigitBox {
                    required property int index
                    objectName: "box" + index
                    digit: SignInRules.digitAt(root.otp, index)
                    showsError: root.showsError
                }
            }
        }

        MouseArea {
            anchors.fill: boxes
            onClicked: field.forceActiveFocus()
        }
        FocusRing {
            shown: field.activeFocus
            cornerRadius: 8
        }
    }

    Text {
        objectName: "codeError"
        textFormat: Text.PlainText
        visible: root.showsError
        text: qsTrId("codeError")
        font: TextStyle.captionRegular
        color: Theme.error
    }

    Connections {
        target: root
        function onOtpChanged() {
            if (field.text !== root.otp)
                field.text = root.otp
        }
    }
}
