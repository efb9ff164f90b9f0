import QtQuick
import QtQuick.Layouts
import Velmora

// One fact of the test's facts bar: the value large, its label below.
ColumnLayout {
    id: root

    property string value
    // Already in the learner's language.
    property string key

    width: 100
    spacing: 8

    Text {
        objectName: "factValue"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: root.value
        font: TextStyle.heading5
        color: Theme.neutralsBase1
    }
    Text {
        objectName: "factKey"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: root.key
        font: TextStyle.captionRegular
        color: Theme.neutrals700
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        lineHeight: 1.0
    }
}
