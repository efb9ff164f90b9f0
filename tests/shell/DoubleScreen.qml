import QtQuick

// A registered screen in the registry's tests: records what it was handed and asks to be closed.
Rectangle {
    objectName: "doubleScreen"

    required property string learningPathId
    property bool isEnrolled: false
    property string copyLinkHost: "unset"
    property string notNamed: "unset"

    signal dismissRequested()

    color: "teal"
}
