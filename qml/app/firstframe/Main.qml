import QtQuick

// The app's one window; the scene delegate puts the splash, then the root into it, and replaces the
// root on a rebuild. Like the splash it is built before the app's module is loaded, so it imports Qt
// Quick alone and lives in the first frame's own module: the scene delegate gives it its colour, and
// the root keeps that colour on the theme's.
Window {
    id: window
    objectName: "mainWindow"
    width: 390
    height: 844
    visible: true
    title: "Velmora"
}
