import QtQuick

// Stands in for the achievements area's LinkedIn sign-in: says how it ended when asked.
Rectangle {
    id: root

    property var docVM: null

    signal finished(bool signedIn)
    signal dismissRequested()

    objectName: "linkedInLoginDouble"
    color: "white"
}
