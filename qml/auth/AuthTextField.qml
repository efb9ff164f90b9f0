import QtQuick
import QtQuick.Layouts
import Velmora

// The labelled e-mail or password field of the sign-in screens. `type` is "email" or "password"; a
// password field has an eye button that shows or hides what is typed. The owner keeps the text: it
// binds `text` and takes every edit from `edited`. The owner also sets where Tab and Shift+Tab go from
// the entry and from the eye; left empty, they follow the window's order.
Column {
    id: root

    property bool isInactive: false
    property string type: "email"
    property bool isSecure: true
    property string text
    readonly property alias entry: entry
    readonly property alias toggle: eyeButton

    property Item nextInTabOrder: null
    property Item previousInTabOrder: null
    property Item toggleNextInTabOrder: null
    property Item togglePreviousInTabOrder: null

    signal edited(string text)

    width: parent ? parent.width : implicitWidth
    spacing: 5

    Text {
        id: label
        objectName: "label"
        textFormat: Text.PlainText
        width: parent.width
        text: qsTrId(qsTrId(SignInRules.fieldTitleKey(root.type)))
        font: TextStyle.contentRegular16
        color: Theme.neutrals700
    }

    Rectangle {
        objectName: "box"
        width: parent.width
        height: 45
        radius: 10
        color: Theme.neutralsBase0
        border.width: 2
        border.color: root.isInactive ? Theme.error : Theme.neutrals100

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: 8

            TextInput {
                id: entry
                objectName: "entry"
                Layout.fillWidth: true
                Layout.fillHeight: true
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                text: root.text
                font: TextStyle.contentRegular16
                color: SignInRules.fieldUsesMutedTextColor(root.type) ? Theme.neutrals500 : Theme.neutralsBase1
                echoMode: SignInRules.fieldCanHide(root.type) && root.isSecure ? TextInput.Password : TextInput.Normal
                inputMethodHints: root.type === "email" ? (Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase)
                                                        : (Qt.ImhSensitiveData | Qt.ImhNoAutoUppercase)
                selectByMouse: true
                activeFocusOnTab: true
                KeyNavigation.tab: root.nextInTabOrder
                KeyNavigation.backtab: root.previousInTabOrder
                Accessible.role: Accessible.EditableText
                Accessible.name: label.text
                onTextEdited: root.edited(text)
            }

            Item {
                id: eyeButton
                objectName: "eyeButton"
                visible: SignInRules.fieldCanHide(root.type)
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                activeFocusOnTab: visible
                KeyNavigation.tab: root.toggleNextInTabOrder
                KeyNavigation.backtab: root.togglePreviousInTabOrder
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId(root.isSecure ? "showPassword" : "hidePassword")
                Accessible.focusable: true
                Accessible.onPressAction: root.isSecure = !root.isSecure
                Keys.onSpacePressed: root.isSecure = !root.isSecure
                Keys.onReturnPressed: root.isSecure = !root.isSecure
                Keys.onEnterPressed: root.isSecure = !root.isSecure

                AssetImage {
                    objectName: "eyeImage"
                    anchors.fill: parent
                    name: SignInRules.eyeImage(root.isSecure)
                    fillMode: Image.PreserveAspectFit
                }
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -8
                    onClicked: root.isSecure = !root.isSecure
                }
                FocusRing {
                    objectName: "toggleFocusRing"
                    shown: eyeButton.activeFocus
                    cornerRadius: 4
                }
            }
        }

        // Around the whole box while the entry has the keyboard.
        FocusRing {
            shown: entry.activeFocus
            cornerRadius: 10
        }
    }
}
