import QtQuick
import QtQuick.Window
import Velmora

Window {
    id: window
    width: 390
    height: 844
    visible: true
    title: "Velmora"

    StartScreen {
        anchors.fill: parent
    }
}
