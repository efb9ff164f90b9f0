import QtQuick
import QtQuick.Layouts
import Velmora

// The labelled e-mail or password field of the sign-in screens. `type` is "email" or "password"; a
// password field has an eye button that shows or hides what is typed. The owner keeps the text: it
// binds `text` and takes every edit from `edited`.
Column {
    id: root

    property bool isInactive: false
    property string type: "email"
    property bool isSecure: true
    property string text
    readonly property alias entry: entry

    signal edited(string text)

    width: parent ? parent.width : implicitWidth
    spacing: 5

    Text {
        objectName: "label"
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
        clip: true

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
                onTextEdited: root.edited(text)
            }

            Item {
                objectName: "eyeButton"
                visible: SignInRules.fieldCanHide(root.type)
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20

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
            }
        }
    }
}
