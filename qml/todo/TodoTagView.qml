import QtQuick
import Velmora

// Tag texts in rows that wrap by each tag's drawn width, 8 points apart: the plain counterpart of the
// knowledge-area capsules.
Item {
    id: root
    objectName: "todoTagView"

    property var eventTagDatas: []

    implicitHeight: flexible.implicitHeight

    FlexibleView {
        id: flexible
        width: root.width
        elements: root.eventTagDatas
        spacing: 8
        alignment: Qt.AlignLeft
        content: Rectangle {
            id: tag
            required property var modelData
            objectName: "todoTag"
            implicitWidth: label.implicitWidth + 20
            implicitHeight: label.implicitHeight + 12
            radius: height / 2
            color: Theme.neutrals100
            Text {
                id: label
                anchors.centerIn: parent
                text: tag.modelData
                textFormat: Text.PlainText
                font: TextStyle.captionRegular
                color: Theme.neutrals700
            }
        }
    }
}
