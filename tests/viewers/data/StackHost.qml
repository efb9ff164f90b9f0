import QtQuick
import QtQuick.Controls

// A navigation stack like the course player's, holding one screen of the module: the screens push
// their pages onto it.
StackView {
    id: stack

    // The screen's name in the module and its initial properties.
    property string component
    property var properties: ({})
    readonly property Item screen: depth > 0 ? get(0) : null

    width: 390
    height: 844

    Component.onCompleted: stack.push("qrc:/Velmora/" + component + ".qml", properties)
}
