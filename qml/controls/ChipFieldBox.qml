pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// A chip input with its suggestions beneath, as the screens host one: the suggestions are the offered
// elements whose title holds the typed text; a tap picks that element. Both lists start empty.
Column {
    id: root

    property ChipFieldModel chipModel: ChipViewModel {}
    // The height the field is framed with, until it has measured itself.
    property real fieldHeight: 100

    spacing: 4

    ChipField {
        id: field
        objectName: "field"
        width: root.width
        height: root.fieldHeight
        model: root.chipModel
        onImplicitHeightChanged: root.fieldHeight = implicitHeight
        Component.onCompleted: root.fieldHeight = implicitHeight
    }

    Repeater {
        model: root.chipModel ? root.chipModel.suggestions(root.chipModel.inputText) : []
        Rectangle {
            id: suggestion
            required property var modelData
            objectName: "suggestion"
            width: root.width
            height: 32
            color: Theme.base0
            Text {
                textFormat: Text.PlainText
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                text: suggestion.modelData.title
                font: TextStyle.contentRegular16
                color: Theme.neutrals700
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.chipModel.pickElement(suggestion.modelData.element)
            }
        }
    }
}
