import QtQuick

// What the splash's labels say, for assistive technology: an item over each label's picture with the
// label's role and text. It is apart from the splash because describing an item costs about a fifth of
// a millisecond: the window's own splash, which is the app's first frame, is built without it and the
// scene delegate describes it once that frame is on screen; the root's splash is described from the
// start (ContentView).
Item {
    id: description

    required property Splash splash

    parent: splash

    Item {
        parent: description.splash.brand
        anchors.fill: parent
        Accessible.role: Accessible.StaticText
        Accessible.name: "Velmora"
    }

    Item {
        parent: description.splash.version
        anchors.fill: parent
        Accessible.role: Accessible.StaticText
        Accessible.name: description.splash.versionText
    }
}
