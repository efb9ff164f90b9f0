pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The code entry with one visible field per digit; the focus moves on as digits are typed and back
// as they are deleted. The creator owns the code: it binds `otp` and takes every change from
// `otpEdited`.
Row {
    id: root

    property string otp
    readonly property alias state_: fields

    signal otpEdited(string otp)

    spacing: 10
    padding: 16

    OTPInputViewState {
        id: fields
        otp: root.otp
        onOtpEdited: (otp) => root.otpEdited(otp)
    }

    Repeater {
        model: fields.numberOfFields

        Rectangle {
            id: box
            required property int index
            objectName: "field" + index
            width: 45
            height: 50
            radius: 8
            color: Qt.rgba(0.5, 0.5, 0.5, 0.1)
            border.width: 1
            border.color: fields.focusedField === index ? "blue" : Qt.rgba(0.5, 0.5, 0.5, 0.5)
            clip: true

            TextInput {
                id: entry
                objectName: "entry"
                anchors.fill: parent
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                inputMethodHints: Qt.ImhDigitsOnly
                activeFocusOnTab: true
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTrId("codeDigit").arg(box.index + 1).arg(fields.numberOfFields)
                font: FontBook.system(22, false)
                color: Theme.neutralsBase1
                text: fields.otpEntries[box.index]

                onTextEdited: {
                    fields.write(box.index, text)
                    text = Qt.binding(() => fields.otpEntries[box.index])
                }
                onActiveFocusChanged: if (activeFocus) fields.setFocusedField(box.index)

                Connections {
                    target: fields
                    function onFocusedFieldChanged() {
                        if (fields.focusedField === box.index)
                            entry.forceActiveFocus()
                        else if (entry.activeFocus)
                            entry.focus = false
                    }
                }
            }
        }
    }

    Component.onCompleted: fields.appear()
}
