import QtQuick
import QtQuick.Window
import Velmora

// The app's one window; the scene delegate puts the splash, then the root into it, and replaces the
// root on a rebuild.
Window {
    id: window
    objectName: "mainWindow"
    width: 390
    height: 844
    visible: true
    title: "Velmora"
    color: Theme.neutralsBase0
}
