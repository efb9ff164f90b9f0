pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The code entry: one invisible field takes the whole code (typing, deleting and pasting all work on
// one text) and a row of boxes shows it a digit a box. The creator owns the code: it binds `otp` and
// takes every change from `otpEdited`, already filtered to at most `maxDigits` digits.
Column {
    id: root

    property string otp
    property int maxDigits: 6
    property bool showsError: false
    readonly property alias field: field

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

            onTextEdited: {
                const code = SignInRules.filteredCode(text, root.maxDigits)
                if (text !== code)
                    text = code
                if (code !== root.otp)
                    root.otpEdited(code)
                if (SignInRules.isCodeComplete(code, root.maxDigits))
                    focus = false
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
    }

    Text {
        objectName: "codeError"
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

    Component.onCompleted: if (root.otp === "") field.forceActiveFocus()
}
