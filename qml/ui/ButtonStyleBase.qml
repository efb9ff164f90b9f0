import QtQuick
import QtQuick.Layouts

// What the button styles share: a label padded inside a rounded fill and outline, and a press that
// shrinks either the whole button or the label alone. Styles set the numbers; buttons give the label
// and the name it is read out by. Like any desktop button it is a Tab stop while it takes taps, Space,
// Enter and Return press it, and it shows a focus ring.
Item {
    id: root

    default property Item label
    property real horizontalPadding: 20
    property real verticalPadding: 15
    // Takes the width its parent offers (the label stays centred).
    property bool fullWidth: false
    property real cornerRadius: 10
    property color fillColor: "transparent"
    property color outlineColor: "transparent"
    property real outlineWidth: 0
    property real pressedScale: 0.95
    // Only the label shrinks while pressed; the fill and outline keep their size.
    property bool scalesLabelOnly: false
    // The content colour a style gives its label.
    property color contentColor: "black"
    // Taps reach the button.
    property bool interactive: true
    // What a screen reader says for it: the button's title.
    property string accessibleName

    readonly property bool pressed: area.pressed
    // The width a label has inside the padding.
    readonly property real labelWidthAvailable: Math.max(0, width - 2 * horizontalPadding)

    signal clicked()

    // The label's natural width plus padding; a full-width button defaults to its parent's width.
    property real naturalWidth: (label ? label.implicitWidth : 0) + 2 * horizontalPadding
    implicitWidth: fullWidth && parent ? parent.width : naturalWidth
    implicitHeight: (label ? label.height : 0) + 2 * verticalPadding
    Layout.fillWidth: fullWidth

    onLabelChanged: if (label) label.parent = labelBox

    function press() {
        if (root.interactive)
            root.clicked()
    }

    activeFocusOnTab: root.interactive && root.visible
    Accessible.role: Accessible.Button
    Accessible.name: root.accessibleName
    Accessible.focusable: root.interactive
    Accessible.onPressAction: root.press()
    Keys.onSpacePressed: root.press()
    Keys.onReturnPressed: root.press()
    Keys.onEnterPressed: root.press()

    Item {
        id: frame
        objectName: "buttonFrame"
        anchors.fill: parent
        scale: root.pressed && !root.scalesLabelOnly ? root.pressedScale : 1

        Rectangle {
            objectName: "buttonFill"
            anchors.fill: parent
            radius: root.cornerRadius
            color: root.fillColor
        }
        OutlineRectangle {
            objectName: "buttonOutline"
            cornerRadius: root.cornerRadius
            lineWidth: root.outlineWidth
            strokeColor: root.outlineColor
        }
        Item {
            id: labelBox
            objectName: "buttonLabel"
            anchors.centerIn: parent
            width: root.label ? root.label.width : 0
            height: root.label ? root.label.height : 0
            scale: root.pressed && root.scalesLabelOnly ? root.pressedScale : 1
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.interactive
        onClicked: root.clicked()
    }
    // Clear of the outline, whose stroke is half outside the box: a ring that touched it would merge
    // into a filled button of its own colour.
    FocusRing {
        shown: root.activeFocus
        cornerRadius: root.cornerRadius
        gap: 3 + root.outlineWidth
    }
}
