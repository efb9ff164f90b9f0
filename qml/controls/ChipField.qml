pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The chip input: the chosen elements as removable chips in wrapping rows, followed by the text the
// learner types. The state and its rules are the model's (a typed ChipFieldModel); this draws it. A
// chip's remove button removes that chip by its key. The return key only ends editing: typed text
// never becomes a chip by itself.
Rectangle {
    id: root

    property ChipFieldModel model
    readonly property var look: model ? model.look : ({})
    readonly property var insets: look.fieldInsets || [8, 8, 8, 8]
    readonly property var chipPadding: look.chipPadding || [0, 0, 0, 0]
    // The text input, for hosts that move the focus.
    readonly property alias input: input
    // Whether Tab stops at the text input, and its accessible name (the hosts that make it a stop).
    property bool inputTabStop: false
    property string accessibleName
    // Return, Enter, Up, Down and Escape in the text input, offered to the host first (its suggestion
    // keys): a host that takes one accepts the event. A key it leaves does what the input does
    // without a host (Return and Enter end editing; the others go on to the items above).
    signal inputKeyPressed(var event)

    implicitWidth: 300
    implicitHeight: flow.implicitHeight + insets[0] + insets[2]
    color: look.fieldBackground ? Theme.named(look.fieldBackground) : Theme.neutralsBase0
    radius: look.cornerRadius || 0

    // A tap anywhere on the field (but a chip's remove button) starts typing. The tap is the field's
    // alone: a handler that only watched it let it go on to the tap handlers beneath (over a modal
    // sheet, the tab strip of the screen under it).
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: input.forceActiveFocus(Qt.MouseFocusReason)
    }

    Flow {
        id: flow
        objectName: "chips"
        x: root.insets[1]
        y: root.insets[0]
        width: root.width - root.insets[1] - root.insets[3]
        spacing: 6

        Repeater {
            model: root.model
            delegate: Rectangle {
                id: chip
                required property string title
                required property int chipKey
                objectName: "chip"
                implicitWidth: root.chipPadding[1] + label.implicitWidth + 8 + remove.width + 10
                               + root.chipPadding[3]
                implicitHeight: Math.max(20, label.implicitHeight + root.chipPadding[0] + root.chipPadding[2])
                radius: 4
                color: Theme.named(root.look.chipBackground)

                Text {
                    id: label
                    objectName: "chipTitle"
                    textFormat: Text.PlainText
                    x: root.chipPadding[1]
                    anchors.verticalCenter: parent.verticalCenter
                    text: chip.title
                    font: FontBook.named("Lato-regular", 14)
                    color: Theme.named(root.look.chipTitleColor)
                }
                Item {
                    id: remove
                    objectName: "removeButton"
                    x: label.x + label.implicitWidth + 8
                    width: 10
                    height: 10
                    anchors.verticalCenter: parent.verticalCenter
                    ChipRemoveMark {
                        anchors.fill: parent
                        tint: Theme.named(root.look.removeTint)
                    }
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -6
                        onClicked: root.model.removeChip(chip.chipKey)
                    }
                }
            }
        }

        Item {
            objectName: "inputHolder"
            // Wide enough to type into; it wraps below the chips when the last row has no room.
            width: Math.min(flow.width, Math.max(60, input.contentWidth + 24,
                                                 placeholder.visible ? placeholder.implicitWidth + 10 : 0))
            height: Math.max(20, input.implicitHeight)

            TextInput {
                id: input
                objectName: "input"
                anchors.left: parent.left
                anchors.right: clear.visible ? clear.left : parent.right
                anchors.verticalCenter: parent.verticalCenter
                font: FontBook.named("Lato-regular", 14)
                color: Theme.named(root.look.typedTextColor || "neutrals700")
                clip: true
                activeFocusOnTab: root.inputTabStop
                Accessible.role: Accessible.EditableText
                Accessible.name: root.accessibleName
                onTextEdited: if (root.model) root.model.userTyped(text)
                function filtered(event) {
                    event.accepted = false
                    root.inputKeyPressed(event)
                    return event.accepted
                }
                Keys.onReturnPressed: event => {
                    if (!input.filtered(event))
                        input.focus = false
                    event.accepted = true
                }
                Keys.onEnterPressed: event => {
                    if (!input.filtered(event))
                        input.focus = false
                    event.accepted = true
                }
                Keys.onUpPressed: event => { event.accepted = input.filtered(event) }
                Keys.onDownPressed: event => { event.accepted = input.filtered(event) }
                Keys.onEscapePressed: event => { event.accepted = input.filtered(event) }
            }
            Text {
                id: placeholder
                objectName: "placeholder"
                textFormat: Text.PlainText
                anchors.left: parent.left
                anchors.leftMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                visible: root.model !== null && root.model.placeholderVisible
                text: root.model ? root.model.text : ""
                font: FontBook.named("Lato-Light", 15)
                color: Theme.named(root.look.placeholderColor || "neutrals500")
            }
            Item {
                id: clear
                objectName: "clearButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                visible: root.look.clearButton === true && input.text.length > 0
                ChipRemoveMark {
                    anchors.centerIn: parent
                    tint: Theme.neutrals500
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.model.userTyped("")
                }
            }
        }
    }

    // The model empties the input when a pick becomes a chip; the text shown follows it.
    Connections {
        target: root.model
        function onInputTextChanged() {
            if (input.text !== root.model.inputText)
                input.text = root.model.inputText
        }
    }
}
